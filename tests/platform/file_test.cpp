// Files: name resolution ("\" and letter case), handles, memory blocks, and zip archives read through file_*.
#include "log_capture.h"
#include "picture_writers.h"
#include "platform/bsl_file.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <thread>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// "<missing>" marks a failed load, so a missing file cannot compare equal to any expected
// contents.
std::string ReadAll(const std::string& fileName) {
  bslTMemory memory;
  if (!mem_LoadFromFile(memory, fileName)) return "<missing>";
  return {memory.Memory.begin(), memory.Memory.end()};
}

class Files : public ::testing::Test {
 protected:
  // The folder and file names mix letter case, so the tests can reach them through other
  // spellings.
  void SetUp() override {
    std::filesystem::create_directories(FFolder.Path("Data/Images"));
    WriteBytes(FFolder.Path("Data/Images/Hud.PNG"), Bytes("hud"));
  }
  TTempDir FFolder;
};

TEST_F(Files, NamesWithBackslashesAndWrongLetterCaseFindTheFile) {
  const std::string real = FFolder.Path("Data/Images/Hud.PNG");
  // Every spelling, including backslashes, all lower case and a doubled slash, must resolve to the
  // one real path. Exists and load must go through the same resolution.
  for (const std::string name : {"Data/Images/Hud.PNG", "Data\\Images\\Hud.PNG", "data\\images\\hud.png",
                                 "DATA/images//HUD.png"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(file_ResolveName(FFolder.Root() + name), real);
    EXPECT_TRUE(file_Exists(FFolder.Root() + name));
    EXPECT_EQ(ReadAll(FFolder.Root() + name), "hud");
  }
  EXPECT_FALSE(file_Exists(FFolder.Path("data/images/hud.jpg")));
}

TEST_F(Files, ExactNameWinsOverACaseInsensitiveMatch) {
  // With both Hud.PNG and hud.png on disk, each exact spelling reads its own file, so the exact
  // name is tried before any case-insensitive match.
  WriteBytes(FFolder.Path("Data/Images/hud.png"), Bytes("lower"));
  EXPECT_EQ(ReadAll(FFolder.Path("Data/Images/hud.png")), "lower");
  EXPECT_EQ(ReadAll(FFolder.Path("Data/Images/Hud.PNG")), "hud");
}

TEST_F(Files, CreatingAFileInAFolderNamedWithWrongCaseUsesTheExistingFolder) {
  bslTFile file = nullptr;
  ASSERT_TRUE(file_Open(file, FFolder.Path("data\\IMAGES\\new.txt"), FILE_CREATE));
  EXPECT_EQ(file_Write(file, "abc", 3), 3u);
  file_Close(file);
  // file_Close also clears the handle variable.
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(ReadText(FFolder.Path("Data/Images/new.txt")), "abc");
}

TEST_F(Files, HandlesReadWriteSeekAndModify) {
  const std::string name = FFolder.Path("file.bin");
  bslTFile file = nullptr;
  ASSERT_TRUE(file_Open(file, name, FILE_CREATE));
  file_Write(file, "0123456789", 10);
  file_Close(file);

  ASSERT_TRUE(file_Open(file, name, FILE_MODIFY));
  EXPECT_EQ(file_GetSize(file), 10u);
  EXPECT_EQ(file_Seek(file, 4, FSM_SET), 4u);
  file_Write(file, "ab", 2);
  // Seek returns the new position: 3 back from the end of a 10-byte file is 7.
  EXPECT_EQ(file_Seek(file, -3, FSM_END), 7u);
  char tail[8] = {};
  // Eight bytes are asked for but only 3 remain, so the read returns 3. The buffer was zeroed, so
  // the string stays terminated for EXPECT_STREQ.
  EXPECT_EQ(file_Read(file, tail, sizeof(tail)), 3u);
  EXPECT_STREQ(tail, "789");
  file_Close(file);
  // FILE_MODIFY overwrote bytes 4 and 5 in place and did not truncate the file.
  EXPECT_EQ(ReadText(name), "0123ab6789");

  EXPECT_FALSE(file_Open(file, FFolder.Path("absent.bin"), FILE_OPEN));
  // A failed open leaves the handle null.
  EXPECT_EQ(file, nullptr);
  EXPECT_FALSE(file_Open(file, FFolder.Path("Data"), FILE_OPEN));  // a folder is not a file
}

TEST_F(Files, FolderRenameRemoveAndFind) {
  EXPECT_TRUE(file_MakeDir(FFolder.Path("Saves")));
  EXPECT_TRUE(file_MakeDir(FFolder.Path("saves")));  // already there, by another case
  EXPECT_FALSE(file_MakeDir(FFolder.Path("no/such/parent")));
  WriteBytes(FFolder.Path("Saves/a.sav"), Bytes("a"));
  // The source name is resolved case-insensitively, and through backslashes, before the rename.
  EXPECT_TRUE(file_Rename(FFolder.Path("saves\\A.SAV"), FFolder.Path("Saves/b.sav")));
  EXPECT_EQ(file_Find(FFolder.Path("saves"), false), std::vector<std::string>{"b.sav"});
  // With true, file_Find lists folders. The expected vector is in sorted order.
  EXPECT_EQ(file_Find(FFolder.Root(), true), (std::vector<std::string>{"Data", "Saves"}));
  EXPECT_TRUE(file_Remove(FFolder.Path("SAVES/B.sav")));
  EXPECT_FALSE(file_Exists(FFolder.Path("Saves/b.sav")));
}

// A disk that fills up mid-write: the bytes are taken into the stream's buffer and refused only when
// it is flushed. The old file must survive, no temporary may be left, and the log must say why.
TEST_F(Files, WholeFileWriteRefusedAtFlushKeepsTheOldFile) {
  TLogCapture log;
  const std::string target = FFolder.Path("save.dat");
  WriteBytes(target, Bytes("old contents"));
  const std::string large(3000, 'x');
  {
    TFileSizeLimit limit(1000);
    // 3000 bytes against a 1000-byte limit fails only once the buffered data is flushed.
    EXPECT_FALSE(file_WriteWhole(target, large.data(), large.size()));
  }
  EXPECT_EQ(ReadAll(target), "old contents");
  // No "save.dat.tmp" may remain, whether the write fails or succeeds.
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
  EXPECT_NE(log.Text().find("Unable to write \"" + target + "\": flush failed (File too large)"), std::string::npos)
      << log.Text();

  // Once the limit's scope has ended, the same write succeeds and replaces the old file.
  EXPECT_TRUE(file_WriteWhole(target, large.data(), large.size()));
  EXPECT_EQ(ReadAll(target), large);
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

TEST_F(Files, MemoryBlockReadsInPiecesUpToTheEnd) {
  WriteBytes(FFolder.Path("m.bin"), Bytes("abcdefg"));
  bslTMemory memory;
  ASSERT_TRUE(mem_LoadFromFile(memory, FFolder.Path("m.bin")));
  char piece[5] = {};
  EXPECT_EQ(mem_Read(memory, piece, 4), 4u);
  EXPECT_STREQ(piece, "abcd");
  // The memory block keeps a read position: 7 bytes give 4, then the last 3, then 0.
  EXPECT_EQ(mem_Read(memory, piece, 4), 3u);
  EXPECT_EQ(mem_Read(memory, piece, 4), 0u);
  mem_Free(memory);
  EXPECT_TRUE(memory.Memory.empty());
  EXPECT_FALSE(mem_LoadFromFile(memory, FFolder.Path("absent")));
}

// A zip made with libzip: one stored entry in a folder, one deflated entry.
class Archives : public Files {
 protected:
  void SetUp() override {
    Files::SetUp();
    FZip = FFolder.Path("Data/images.zip");
    int error = 0;
    // ZIP_TRUNCATE makes each run start from an empty archive.
    zip_t* zip = zip_open(FZip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    AddEntry(zip, "Images/Inside.png", FInside, false);
    AddEntry(zip, "big.txt", FBig, true);
    ASSERT_EQ(zip_close(zip), 0);
  }
  static void AddEntry(zip_t* zip, const char* name, const std::string& text, bool deflate) {
    // zip_source_buffer with freep 0 neither copies nor frees the data. The member strings
    // therefore have to stay alive until zip_close in SetUp, which they do.
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name, source, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    // The compression is set per entry. The 200003-byte text is deflated and the short entry is
    // stored.
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  // The archive is closed after each test so the next one starts looking on disk.
  void TearDown() override { file_CloseArchive(); }

  std::string FZip;
  std::string FInside = "inside bytes";
  std::string FBig = std::string(200000, 'z') + "end";
};

TEST_F(Archives, OpenArchiveRedirectsLookupsIntoIt) {
  // The archive path itself is resolved through backslashes and the wrong letter case.
  ASSERT_TRUE(file_OpenArchive(FFolder.Path("data\\IMAGES.ZIP")));
  EXPECT_TRUE(file_Exists("Images/Inside.png"));
  EXPECT_TRUE(file_Exists("images\\inside.PNG"));
  // While an archive is open, even a file that exists on disk is reported absent.
  EXPECT_FALSE(file_Exists(FFolder.Path("Data/Images/Hud.PNG")));  // the disk is not consulted
  EXPECT_EQ(ReadAll("images\\inside.png"), FInside);
  EXPECT_EQ(ReadAll("big.txt"), FBig);

  bslTFile file = nullptr;
  ASSERT_TRUE(file_Open(file, "big.txt", FILE_OPEN));
  EXPECT_EQ(file_GetSize(file), FBig.size());
  EXPECT_EQ(file_Seek(file, -3, FSM_END), FBig.size() - 3);
  char tail[4] = {};
  EXPECT_EQ(file_Read(file, tail, 3), 3u);
  EXPECT_STREQ(tail, "end");
  // Writing to an archive entry writes nothing and returns 0.
  EXPECT_EQ(file_Write(file, "x", 1), 0u);
  file_Close(file);
  // Read only.
  EXPECT_FALSE(file_Open(file, "big.txt", FILE_MODIFY));
  EXPECT_FALSE(file_Open(file, "new.txt", FILE_CREATE));

  file_CloseArchive();
  // After closing, lookups go back to the disk.
  EXPECT_FALSE(file_Exists("Images/Inside.png"));
  EXPECT_TRUE(file_Exists(FFolder.Path("Data/Images/Hud.PNG")));
}

TEST_F(Archives, TheArchiveIsOpenOnlyForTheThreadThatOpenedIt) {
  ASSERT_TRUE(file_OpenArchive(FZip));
  bool seenElsewhere = true;
  bool diskElsewhere = false;
  // The other thread sees no archive, so it neither finds the entry nor loses sight of the disk.
  std::thread other([&] {
    seenElsewhere = file_Exists("big.txt");
    diskElsewhere = file_Exists(FFolder.Path("Data/Images/Hud.PNG"));
  });
  other.join();
  EXPECT_FALSE(seenElsewhere);
  EXPECT_TRUE(diskElsewhere);
  EXPECT_TRUE(file_Exists("big.txt"));
}

TEST_F(Archives, MissingOrDamagedArchiveFailsAndLogs) {
  TLogCapture log;
  EXPECT_FALSE(file_OpenArchive(FFolder.Path("absent.zip")));
  // The log line ends with the path after the "ms] " prefix.
  EXPECT_TRUE(log.HasLineEndingWith("ms] Unable to open archive: " + FFolder.Path("absent.zip")));

  // The file starts with the zip signature, but the rest is not a valid archive.
  WriteBytes(FFolder.Path("bad.zip"), Bytes("PK\x03\x04 not really a zip"));
  EXPECT_FALSE(file_OpenArchive(FFolder.Path("bad.zip")));
  EXPECT_TRUE(log.HasLineEndingWith("ms] Unable to open archive: " + FFolder.Path("bad.zip")));
  // A failed open leaves lookups on disk.
  EXPECT_TRUE(file_Exists(FFolder.Path("Data/Images/Hud.PNG")));  // still looking on disk
}

}  // namespace
