// Loading textures on the headless device: files, archives, memory, failures, and queued loads.
#include "log_capture.h"
#include "picture_writers.h"
#include "platform/bsl_file.h"
#include "platform/bsl_resources.h"
#include "platform/bsl_textures.h"
#include "platform/internal/bsl_core.h"
#include "platform/internal/bsl_resources_internal.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <future>

namespace {

// Exact pixels: no padding and no colour fill of transparent pixels.
constexpr uint32_t kPlain = TEX_CLAMP;

// Each test gets a fresh headless window, a temporary folder holding the same 5 x 3 picture as
// PNG, JPEG and TGA plus one undecodable file, and a capture of the log lines. Teardown undoes the
// setup in reverse order.
class TextureLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT failing in SetUp returns from SetUp, and gtest then skips the test body, so no
    // test runs without a window.
    ASSERT_TRUE(bsl::OpenWindow("headless", bsl::TWindowMode{64, 64, false, false}, "test", false));
    // Neither 5 nor 3 is a power of two, so the padding done by the default flags shows in the
    // stored size.
    FPicture = GradientPicture(5, 3);
    WriteBytes(FFolder.Path("pic.png"), EncodePng(FPicture));
    WriteBytes(FFolder.Path("pic.jpg"), EncodeJpeg(FPicture));
    WriteBytes(FFolder.Path("pic.tga"), EncodeTga(FPicture, true));
    // The file exists and can be read but is not a PNG. This separates the "Unable to load
    // texture" path from the "Cannot read" path of a missing file.
    WriteBytes(FFolder.Path("broken.png"), {'n', 'o', 'p', 'e'});
  }
  void TearDown() override {
    while (bsl::ResourceQueueActive()) res_EndQueue();
    bsl::ResourcesShutdown();
    file_CloseArchive();
    bsl::CloseWindow();
  }

  // A failed load gives back the shared default texture, not null. A null pointer counts as not
  // default here.
  static bool IsDefault(bslTTexture* texture) { return texture != nullptr && texture == tex_Default(); }

  TTempDir FFolder;
  TLogCapture FLog;
  TTestPicture FPicture;
};

TEST_F(TextureLoading, EachFormatLoadsByExtensionAndLogsTheQuotedName) {
  // The upper-case name checks that the extension is matched without regard to case.
  for (const std::string name : {"pic.png", "PIC.TGA"}) {
    SCOPED_TRACE(name);
    bslTTexture* texture = tex_LoadFromFile(FFolder.Path(name), TEX_NO_COLORKEY, kPlain);
    ASSERT_FALSE(IsDefault(texture));
    EXPECT_EQ(texture->Width, 5);
    EXPECT_EQ(texture->Height, 3);
    EXPECT_EQ(tex_GetData(texture), FPicture.Pixels);
    // Each log line starts with a time ending in "ms]", so only the end of the line is compared.
    EXPECT_TRUE(FLog.HasLineEndingWith("ms] Texture loaded: \"" + FFolder.Path(name) + "\""));
    tex_Del(texture);
  }
  // JPEG is lossy, so only the size is checked, here with the default flags.
  bslTTexture* jpeg = tex_LoadFromFile(FFolder.Path("pic.jpg"));
  ASSERT_FALSE(IsDefault(jpeg));
  EXPECT_EQ(jpeg->Width, 5);
  tex_Del(jpeg);
}

TEST_F(TextureLoading, DefaultFlagsPadToAPowerOfTwo) {
  bslTTexture* texture = tex_LoadFromFile(FFolder.Path("pic.png"));
  ASSERT_FALSE(IsDefault(texture));
  // The stored size rounds each side up to the next power of two: 5 becomes 8 and 3 becomes 4.
  EXPECT_EQ(texture->StoredWidth, 8u);
  EXPECT_EQ(texture->StoredHeight, 4u);
  // U and V are the fractions of the stored texture that the picture covers: 5 / 8 = 0.625 and 3 /
  // 4 = 0.75.
  EXPECT_FLOAT_EQ(texture->U, 5.0f / 8.0f);
  EXPECT_FLOAT_EQ(texture->V, 3.0f / 4.0f);
  // Visible pixels are exact; transparent ones took their neighbours' colour.
  const std::vector<uint32_t> pixels = tex_GetData(texture);
  // tex_GetData returns the 15 visible pixels, not the 32 stored ones, so its result lines up with
  // the source picture.
  ASSERT_EQ(pixels.size(), FPicture.Pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i)
    if (FPicture.Pixels[i] >> 24 == 255) EXPECT_EQ(pixels[i], FPicture.Pixels[i]) << i;
  tex_Del(texture);
}

TEST_F(TextureLoading, ColorKeyMakesThatColourTransparent) {
  TTestPicture picture{2, 1, {Rgba(255, 0, 255, 255), Rgba(10, 20, 30, 255)}};
  WriteBytes(FFolder.Path("key.png"), EncodePng(picture));
  // 0xFF00FF is the key as RGB. The keyed pixel keeps its colour but gets alpha 0, and the other
  // pixel is untouched.
  bslTTexture* texture = tex_LoadFromFile(FFolder.Path("key.png"), 0xFF00FF, kPlain);
  EXPECT_EQ(tex_GetData(texture), (std::vector<uint32_t>{Rgba(255, 0, 255, 0), Rgba(10, 20, 30, 255)}));
  tex_Del(texture);
}

TEST_F(TextureLoading, MissingAndUndecodableFilesGiveTheDefaultTextureAndTheirLogLines) {
  EXPECT_TRUE(IsDefault(tex_LoadFromFile(FFolder.Path("absent.png"))));
  EXPECT_TRUE(FLog.HasLineEndingWith("ms] Cannot read \"" + FFolder.Path("absent.png") + "\""));
  EXPECT_TRUE(IsDefault(tex_LoadFromFile(FFolder.Path("broken.png"))));
  EXPECT_TRUE(FLog.HasLineEndingWith("ms] Unable to load texture: \"" + FFolder.Path("broken.png") + "\""));
  WriteBytes(FFolder.Path("pic.bmp"), EncodePng(FPicture));  // not a supported extension
  // The decoder is chosen by extension, not by content, so PNG bytes named .bmp still fail.
  EXPECT_TRUE(IsDefault(tex_LoadFromFile(FFolder.Path("pic.bmp"))));
  // None of the three failures may log a success line.
  EXPECT_EQ(FLog.Text().find("Texture loaded"), std::string::npos);
}

TEST_F(TextureLoading, FromMemoryAndFromTheThreadsArchive) {
  const std::vector<uint8_t> png = EncodePng(FPicture);
  // The extension may be given with a leading dot; the queued test passes "png" without one.
  bslTTexture* fromMemory = tex_LoadFromMemory(png.data(), png.size(), ".png", TEX_NO_COLORKEY, kPlain);
  EXPECT_EQ(tex_GetData(fromMemory), FPicture.Pixels);
  // PNG bytes under the "jpg" extension go to the JPEG decoder, which fails, so the default
  // texture comes back.
  EXPECT_TRUE(IsDefault(tex_LoadFromMemory(png.data(), png.size(), "jpg")));
  tex_Del(fromMemory);

  int error = 0;
  // zip_source_buffer with 0 as its last argument does not take ownership of the buffer, so png
  // must stay alive until zip_close writes the archive.
  zip_t* zip = zip_open(FFolder.Path("images.zip").c_str(), ZIP_CREATE, &error);
  zip_file_add(zip, "inside.png", zip_source_buffer(zip, png.data(), png.size(), 0), 0);
  ASSERT_EQ(zip_close(zip), 0);
  ASSERT_TRUE(file_OpenArchive(FFolder.Path("images.zip")));
  // With an archive open, a bare name is looked up inside it. Closing the archive afterwards
  // leaves the loaded texture intact.
  bslTTexture* fromArchive = tex_LoadFromFile("inside.png", TEX_NO_COLORKEY, kPlain);
  file_CloseArchive();
  EXPECT_EQ(tex_GetData(fromArchive), FPicture.Pixels);
  tex_Del(fromArchive);
}

// Queued loads: records come back empty at once, the worker decodes, res_Proc fills them.
class QueuedTextureLoading : public TextureLoading {
 protected:
  // Everything queued before this marker on the current queue has been decoded once it is reached.
  static void WaitForWorker() {
    // The promise is shared with the queued job, so it stays alive even if the wait below times
    // out and this function returns first.
    auto reached = std::make_shared<std::promise<void>>();
    std::future<void> future = reached->get_future();
    // The marker job hands over nothing, so res_Proc has nothing of its own to fill.
    bsl::QueueResource([reached]() -> bsl::THandOver {
      reached->set_value();
      return nullptr;
    });
    // A stuck worker fails the test after 10 seconds instead of hanging it.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  }
  static void ProcUntilDone() {
    // res_Proc fills records on the calling thread. It runs until the queue reports 100 percent or
    // 10 seconds have passed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do res_Proc();
    while (res_GetCompleted() < 100 && std::chrono::steady_clock::now() < deadline);
  }
};

TEST_F(QueuedTextureLoading, RecordsAreFilledOnlyByResProcAndThePercentReaches100) {
  // Between res_BeginQueue and res_EndQueue, loads are queued instead of done at once.
  res_BeginQueue(1);
  bslTTexture* png = tex_LoadFromFile(FFolder.Path("pic.png"), TEX_NO_COLORKEY, kPlain);
  bslTTexture* tga = tex_LoadFromFile(FFolder.Path("pic.tga"), TEX_NO_COLORKEY, kPlain);
  bslTTexture* missing = tex_LoadFromFile(FFolder.Path("absent.png"), TEX_NO_COLORKEY, kPlain);
  bslTTexture* broken = tex_LoadFromFile(FFolder.Path("broken.png"), TEX_NO_COLORKEY, kPlain);
  const std::vector<uint8_t> bytes = EncodePng(FPicture);
  bslTTexture* memory = tex_LoadFromMemory(bytes.data(), bytes.size(), "png", TEX_NO_COLORKEY, kPlain);
  const std::vector<bslTTexture*> all = {png, tga, missing, broken, memory};
  for (bslTTexture* texture : all) {
    ASSERT_NE(texture, nullptr);
    // Even the missing and broken files get their own empty record, not the default texture,
    // because the failure is only known later.
    EXPECT_FALSE(IsDefault(texture));
    EXPECT_EQ(texture->Width, 0);
  }
  EXPECT_LT(res_GetCompleted(), 100);

  // The marker is queued after the five loads, so once it runs all five are decoded. The checks
  // that follow show none of them is filled yet.
  WaitForWorker();
  res_EndQueue();
  for (bslTTexture* texture : all) EXPECT_EQ(texture->Width, 0) << "filled before res_Proc";
  EXPECT_LT(res_GetCompleted(), 100);
  // The worker logs the read failure before any hand-over, while success lines wait for res_Proc.
  EXPECT_TRUE(FLog.HasLineEndingWith("ms] Cannot read \"" + FFolder.Path("absent.png") + "\""));
  EXPECT_EQ(FLog.Text().find("Texture loaded"), std::string::npos);

  ProcUntilDone();
  EXPECT_EQ(res_GetCompleted(), 100);
  EXPECT_EQ(tex_GetData(png), FPicture.Pixels);
  EXPECT_EQ(tex_GetData(tga), FPicture.Pixels);
  EXPECT_EQ(tex_GetData(memory), FPicture.Pixels);
  // Failed loads hold the default texture's 4 x 4 white picture.
  for (bslTTexture* failed : {missing, broken}) {
    EXPECT_EQ(failed->Width, 4);
    EXPECT_EQ(tex_GetData(failed), std::vector<uint32_t>(16, 0xFFFFFFFFu));
  }
  EXPECT_TRUE(FLog.HasLineEndingWith("ms] Texture loaded: \"" + FFolder.Path("pic.tga") + "\""));
  EXPECT_TRUE(FLog.HasLineEndingWith("ms] Unable to load texture: \"" + FFolder.Path("broken.png") + "\""));
  // Failed records are separate copies of the default picture, so each one is deleted like the
  // others.
  for (bslTTexture* texture : all) tex_Del(texture);
}

// The archive is built and opened before the queue begins, and closed again before any res_Proc
// runs.
TEST_F(QueuedTextureLoading, WorkerReadsFromTheArchiveOpenWhenTheLoadWasQueued) {
  const std::vector<uint8_t> png = EncodePng(FPicture);
  int error = 0;
  zip_t* zip = zip_open(FFolder.Path("images.zip").c_str(), ZIP_CREATE, &error);
  zip_file_add(zip, "inside.png", zip_source_buffer(zip, png.data(), png.size(), 0), 0);
  ASSERT_EQ(zip_close(zip), 0);

  ASSERT_TRUE(file_OpenArchive(FFolder.Path("images.zip")));
  res_BeginQueue(1);
  bslTTexture* texture = tex_LoadFromFile("inside.png", TEX_NO_COLORKEY, kPlain);
  res_EndQueue();
  file_CloseArchive();  // closing it here does not take it from the worker

  ProcUntilDone();
  EXPECT_EQ(tex_GetData(texture), FPicture.Pixels);
  tex_Del(texture);
}

// The record is deleted after the worker has decoded it but before res_Proc hands it over.
TEST_F(QueuedTextureLoading, ARecordDeletedBeforeItsHandOverIsLeftAlone) {
  res_BeginQueue(1);
  bslTTexture* texture = tex_LoadFromFile(FFolder.Path("pic.png"));
  WaitForWorker();
  res_EndQueue();
  tex_Del(texture);
  // Made after the delete, it may take the freed record's address; the hand-over must not fill it.
  bslTTexture* later = tex_CreateZero(2, 2);
  ProcUntilDone();
  // The percentage still reaches 100 even though the dropped hand-over filled nothing.
  EXPECT_EQ(res_GetCompleted(), 100);
  // later keeps its own 2 x 2 size, so the stale hand-over did not write into it.
  EXPECT_EQ(later->Width, 2);
  EXPECT_FALSE(FLog.HasLineEndingWith("Texture loaded: \"" + FFolder.Path("pic.png") + "\""));
  tex_Del(later);
}

}  // namespace
