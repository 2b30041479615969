// The fonts texts are drawn with: the game's font and, for the characters it
// lacks, the system's fallback fonts, each opened once per pixel size.
// Internal to the engine.
#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace eng::detail {

// A piece of a line drawn with one font, moved down by dy pixels so that its
// baseline meets the game font's.
struct TextRun {
  TTF_Font* font = nullptr;
  std::string text;
  int dy = 0;
};

// The game's font at px pixels per line height; nullptr when no font was
// found (said once in the log).
TTF_Font* mainFont(int px);
// The line (valid UTF-8, no line breaks) cut into runs of one font each: a
// character goes to the game's font where it has it, else to the first
// fallback that has it, else to the game's font, which draws its box. A
// combining mark or an invisible joiner stays with the character before it.
// A line the game's font draws whole is one run of it, the line itself;
// an empty line or no font gives no run.
std::vector<TextRun> fontRuns(std::string line, int px);
// Widths in pixels: of a run, of runs side by side.
int runWidth(const TextRun& run);
int runsWidth(const std::vector<TextRun>& runs);
// The width in pixels of the line's runs at px, as fontRuns cuts it.
int lineWidth(const std::string& line, int px);
// Closes every font (shutdown, or a new asset folder).
void closeFonts();

}  // namespace eng::detail
