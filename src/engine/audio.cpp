// Sound effects through SDL_mixer. Without a device (headless runs, tests)
// only the record of what was asked to play is kept.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <map>

#include "engine/services.h"

namespace eng {

namespace {
constexpr int kChannels = 16;
constexpr size_t kPlayedKeep = 1000;  // the latest plays; a long game plays countless
bool gOpen = false;
std::vector<std::string> gPlayed;
// Loaded once per path and kept until the device closes; a playing chunk
// is therefore never freed under the mixer.
std::map<std::string, Mix_Chunk*> gChunks;

void closeDevice() {
  if (!gOpen) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : gChunks) Mix_FreeChunk(chunk);
  gChunks.clear();
  Mix_CloseAudio();
  gOpen = false;
}

Mix_Chunk* chunkFor(const std::string& path) {
  auto it = gChunks.find(path);
  if (it != gChunks.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) {
    logLine("sound not loaded: " + path + ": " + Mix_GetError());
    return nullptr;  // not cached: the file may appear later
  }
  gChunks.emplace(path, c);
  return c;
}
}  // namespace

void initAudio(bool realDevice) {
  closeDevice();
  if (!realDevice) return;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(std::string("no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logLine(std::string("no audio: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  gOpen = true;
}

void playSoundFile(const std::string& assetRelPath) {
  if (gPlayed.size() >= kPlayedKeep) gPlayed.erase(gPlayed.begin(), gPlayed.begin() + kPlayedKeep / 2);
  gPlayed.push_back(assetRelPath);
  const std::string path = assetPath(assetRelPath);
  if (!gOpen) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) logLine("sound file missing: " + path);
    return;
  }
  Mix_Chunk* c = chunkFor(path);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch < 0) {
    logLine(std::string("sound not played: ") + Mix_GetError());
    return;
  }
  Mix_Volume(ch, MIX_MAX_VOLUME);
}

const std::vector<std::string>& playedSounds() { return gPlayed; }
void clearPlayedSounds() { gPlayed.clear(); }

}  // namespace eng
