// Work the extended engine does a while after a script asks: sounds and streams that start late, stream
// fade-outs and the scene's hint bar. Each Update says when the item is done and may be freed.
#pragma once

#include <string>

class TJWLGuiEngineEX;

class TJWLGuiDelayedItem {
 public:
  virtual ~TJWLGuiDelayedItem() = default;
  virtual bool Update(TJWLGuiEngineEX& engine, float frameTime) = 0;
};

// Counts a delay down; true once it has run out.
class TJWLGuiDelay {
 public:
  explicit TJWLGuiDelay(float delay) : FDelay(delay) {}
  bool Elapsed(float frameTime) {
    FDelay -= frameTime;
    return FDelay <= 0;
  }

 private:
  float FDelay;
};

class TSomATocar : public TJWLGuiDelayedItem {
 public:
  TSomATocar(std::string name, float delay, bool looped, float volume)
      : Name(std::move(name)), Looped(looped), Volume(volume), FDelay(delay) {}
  bool Update(TJWLGuiEngineEX& engine, float frameTime) override;

  std::string Name;
  bool Looped;
  float Volume;  // percent of the effects volume

 private:
  TJWLGuiDelay FDelay;
};

class TStreamATocar : public TJWLGuiDelayedItem {
 public:
  TStreamATocar(std::string fileName, float delay) : FileName(std::move(fileName)), FDelay(delay) {}
  bool Update(TJWLGuiEngineEX& engine, float frameTime) override;

  std::string FileName;

 private:
  TJWLGuiDelay FDelay;
};

class TStreamAFadeOut : public TJWLGuiDelayedItem {
 public:
  TStreamAFadeOut(int streamId, float startVolume) : StreamId(streamId), StartVolume(startVolume) {}
  bool Update(TJWLGuiEngineEX& engine, float frameTime) override;

  int StreamId;
  float StartVolume;  // percent
  float Level = 1.0f;
  float Speed = 2.0f;
};

class TDelayedBlackBar : public TJWLGuiDelayedItem {
 public:
  TDelayedBlackBar(std::string hint, float delay) : Hint(std::move(hint)), FDelay(delay) {}
  bool Update(TJWLGuiEngineEX& engine, float frameTime) override;

  std::string Hint;

 private:
  TJWLGuiDelay FDelay;
};
