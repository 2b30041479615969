// Synthesised sound effects: 16-bit mono 22050 Hz, all under about a second.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "jobs.h"

namespace art {

namespace {
constexpr float kRate = 22050.f;
constexpr float kTau = 6.2831853f;

struct Noise {
  uint32_t s;
  // Adding 1 keeps seed 0 from producing a zero state, which the xorshift steps could never leave.
  explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1) {}
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The low 24 bits are scaled to the range from -1 up to just below 1.
    return (s & 0xffffff) / float(0x800000) - 1.f;
  }
};

// State-variable filter (band-pass output), run twice per sample so it stays
// stable up to high centre frequencies.
struct Svf {
  float low = 0, band = 0;
  float step(float x, float freq, float q) {
    // The rate is doubled because the loop below runs twice per sample. The cap holds the centre
    // at 7350 Hz, where f reaches 2 * sin(pi / 6) = 1.
    float f = 2.f * std::sin(3.14159f * std::min(freq, kRate / 3) / (2 * kRate));
    for (int k = 0; k < 2; ++k) {
      low += f * band;
      // Uses the low value just updated, so the order of these three lines is part of the filter.
      // A smaller q damps less and gives a narrower, more ringing band.
      float high = x - low - q * band;
      band += f * high;
    }
    return band;
  }
};

std::vector<float> buffer(float seconds) { return std::vector<float>(size_t(seconds * kRate), 0.f); }

void normalise(std::vector<float>& v, float peak = 0.85f) {
  // The tiny floor avoids dividing by zero when the buffer is silent.
  float m = 1e-6f;
  for (float x : v) m = std::max(m, std::fabs(x));
  for (float& x : v) x *= peak / m;
  // soft fade at the very end so nothing clicks
  size_t n = std::min<size_t>(v.size(), 200);
  // The last sample is multiplied by 0 and the ramp climbs back over 200 samples, about 9 ms. It
  // runs after the scaling, so a peak inside that tail ends up below the requested level.
  for (size_t i = 0; i < n; ++i) v[v.size() - 1 - i] *= float(i) / n;
}

// Band-passed noise whose centre moves from f0 to f1: the whoosh of a swing.
void whoosh(std::vector<float>& v, float t0, float len, float f0, float f1, float amp, uint32_t seed) {
  Noise n(seed);
  Svf f;
  // The end is cut to the buffer; a start at or past the end leaves the loop with nothing to do.
  size_t a = size_t(t0 * kRate), b = std::min(v.size(), size_t((t0 + len) * kRate));
  for (size_t i = a; i < b; ++i) {
    float t = float(i - a) / float(b - a);
    float env = std::sin(3.14159f * t);
    // Squaring the half sine makes the level leave and reach zero gently, with its peak halfway
    // through.
    env *= env;
    v[i] += amp * env * f.step(n.next(), f0 + (f1 - f0) * t, 0.5f);
  }
}

// Sum of decaying sine partials: bells, blades and clangs.
void ring(std::vector<float>& v, float t0, const std::vector<float>& freqs, float decay, float amp) {
  size_t a = size_t(t0 * kRate);
  for (size_t k = 0; k < freqs.size(); ++k)
    for (size_t i = a; i < v.size(); ++i) {
      float t = (i - a) / kRate;
      // Higher partials are quieter and die sooner: for k = 3 the level is amp / 2.8 and the decay
      // 2.5 times as fast. Adding k shifts each phase so the partials do not all start together
      // from zero.
      v[i] += amp / (1 + k * 0.6f) * std::exp(-t * decay * (1 + k * 0.5f)) * std::sin(kTau * freqs[k] * t + k);
    }
}

void thump(std::vector<float>& v, float t0, float f0, float f1, float decay, float amp) {
  size_t a = size_t(t0 * kRate);
  float ph = 0;
  for (size_t i = a; i < v.size(); ++i) {
    float t = (i - a) / kRate;
    float f = f1 + (f0 - f1) * std::exp(-t * 18);
    // The phase is summed sample by sample because the pitch keeps changing. Sliding from 170 to
    // 55 Hz, it has reached about 97 Hz after 1/18 s.
    ph += kTau * f / kRate;
    v[i] += amp * std::exp(-t * decay) * std::sin(ph);
  }
}

void burst(std::vector<float>& v, float t0, float decay, float cutoff, float amp, uint32_t seed) {
  Noise n(seed);
  // k turns the cutoff into the step of a one-pole low-pass; a cutoff of 1200 Hz gives about 0.29,
  // and higher cutoffs let more hiss through.
  float lp = 0, k = 1 - std::exp(-kTau * cutoff / kRate);
  for (size_t i = size_t(t0 * kRate); i < v.size(); ++i) {
    float t = i / kRate - t0;
    lp += k * (n.next() - lp);
    v[i] += amp * std::exp(-t * decay) * lp;
  }
}

// Plucked string (Karplus-Strong): the twang of a bow.
void pluck(std::vector<float>& v, float freq, float amp, uint32_t seed) {
  Noise n(seed);
  // The loop length sets the pitch, rounded down to whole samples: 140 Hz gives 157 samples. freq
  // must not exceed kRate, or the period would be zero.
  size_t period = size_t(kRate / freq);
  std::vector<float> d(period);
  for (auto& x : d) x = n.next();
  for (int pass = 0; pass < 2; ++pass)  // a softer pluck: fewer high partials
    for (size_t j = 0; j < period; ++j) d[j] = 0.5f * (d[j] + d[(j + 1) % period]);
  for (size_t i = 0; i < v.size(); ++i) {
    size_t j = i % period;
    float out = d[j];
    // Each trip round the loop averages neighbours and loses 0.7 percent, so high partials fade
    // first and the tone mellows as it dies.
    d[j] = 0.5f * (d[j] + d[(j + 1) % period]) * 0.993f;
    v[i] += amp * out;
  }
}

// Each kind layers the generators above into one buffer. They all add to what is there, so
// normalise has to come last to bring the sum to its peak.
std::vector<float> make(const std::string& kind, int variant) {
  // Variants 1, 2 and 3 give factors 0.92, 1 and 1.08.
  float p = 1.f + 0.08f * (variant - 2);  // small pitch change between variants
  // Depends only on the variant and the length of the name, so every run gives the same samples.
  // Layers add small offsets to it so their noise differs.
  uint32_t seed = uint32_t(variant * 977 + kind.size() * 31);
  if (kind == "punch") {
    auto v = buffer(0.25f);
    thump(v, 0, 170 * p, 55 * p, 22, 1.0f);
    burst(v, 0, 60, 1200, 0.8f, seed);
    normalise(v);
    return v;
  }
  if (kind == "spear") {
    auto v = buffer(0.35f);
    whoosh(v, 0, 0.2f, 500 * p, 1800 * p, 1.2f, seed);
    // The hit starts just before the whoosh ends at 0.2 s, so the two run together.
    thump(v, 0.18f, 260 * p, 120 * p, 30, 0.7f);
    burst(v, 0.18f, 70, 2500, 0.5f, seed + 1);
    normalise(v);
    return v;
  }
  if (kind == "sword") {
    auto v = buffer(0.55f);
    whoosh(v, 0, 0.18f, 900 * p, 3200 * p, 1.0f, seed);
    ring(v, 0.15f, {1480 * p, 2310 * p, 3620 * p, 5130 * p}, 7, 0.55f);
    burst(v, 0.15f, 90, 6000, 0.5f, seed + 2);
    normalise(v);
    return v;
  }
  if (kind == "bow") {
    auto v = buffer(0.5f);
    // pluck fills a whole buffer from its start with no envelope, so it gets its own and is faded
    // while being mixed in.
    auto s = buffer(0.5f);
    pluck(s, 140 * p, 1.0f, seed);
    for (size_t i = 0; i < v.size(); ++i) v[i] += s[i] * std::exp(-float(i) / kRate * 9);
    whoosh(v, 0.04f, 0.35f, 2600 * p, 1200 * p, 0.35f, seed + 3);
    normalise(v);
    return v;
  }
  if (kind == "clang") {
    auto v = buffer(0.7f);
    ring(v, 0, {523 * p, 1187 * p, 1871 * p, 2633 * p, 3407 * p}, 5, 0.6f);
    burst(v, 0, 120, 5000, 0.7f, seed);
    normalise(v);
    return v;
  }
  if (kind == "gun") {
    auto v = buffer(0.6f);
    burst(v, 0, 14, 3000, 0.6f, seed);
    Noise n(seed + 5);
    // About 132 samples of raw noise; going above 1 is fine here because normalise scales the sum
    // afterwards.
    for (size_t i = 0; i < size_t(0.006f * kRate); ++i) v[i] += n.next() * 1.4f;  // the crack
    thump(v, 0, 120, 60, 16, 0.6f);
    normalise(v, 0.9f);
    return v;
  }
  if (kind == "explode") {
    auto v = buffer(1.3f);
    Noise n(seed);
    float lp1 = 0, lp2 = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      float t = i / kRate;
      // The cutoff sinks from 490 towards 90 Hz, so the blast darkens as it fades. Two low-passes
      // in a row remove more of the hiss, and the factor 6 below makes up for the lost level.
      float cut = 90 + 400 * std::exp(-t * 6);
      float k = 1 - std::exp(-kTau * cut / kRate);
      lp1 += k * (n.next() - lp1);
      lp2 += k * (lp1 - lp2);
      float env = (1 - std::exp(-t * 200)) * std::exp(-t * 2.6f);
      v[i] += 6 * env * lp2;
    }
    thump(v, 0, 90, 32, 3.5f, 0.8f);
    normalise(v, 0.95f);
    return v;
  }
  if (kind == "swish") {
    auto v = buffer(0.3f);
    whoosh(v, 0, 0.28f, 600 * p, 2600 * p, 1, seed);
    normalise(v, 0.7f);
    return v;
  }
  if (kind == "m_buff") {
    auto v = buffer(0.8f);
    for (size_t i = 0; i < v.size(); ++i) {
      float t = i / kRate;
      float env = std::min(1.f, t * 12) * std::exp(-t * 2.5f);
      for (int k = 0; k < 3; ++k) {
        float f = (500 + 900 * t) * (1 + k * 0.5f);
        // The phase is f * t with f itself rising, so the base tone climbs by 1800 Hz per second,
        // twice the 900 in the formula. The inner sine adds a vibrato of 6 Hz.
        v[i] += env * std::sin(kTau * f * t + 3 * std::sin(kTau * 6 * t)) / (1 + k);
      }
    }
    ring(v, 0.2f, {2093, 2637}, 6, 0.2f);
    ring(v, 0.4f, {3136, 3951}, 6, 0.2f);
    normalise(v, 0.7f);
    return v;
  }
  if (kind == "m_debuff") {
    auto v = buffer(0.8f);
    Svf f;
    float ph = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      float t = i / kRate;
      float freq = 200 * std::exp(-t * 1.6f) + 45;
      ph += freq / kRate;
      // ph counts cycles, not radians, so its fraction maps straight to a saw wave between -1 and
      // 1.
      float saw = 2 * (ph - std::floor(ph)) - 1;
      float env = std::min(1.f, t * 20) * std::exp(-t * 2.2f);
      v[i] += env * f.step(saw * (1 + 0.4f * std::sin(kTau * 18 * t)), 700 * std::exp(-t * 1.5f) + 150, 0.4f);
    }
    normalise(v, 0.8f);
    return v;
  }
  if (kind == "m_shutter") {
    auto v = buffer(0.4f);
    burst(v, 0, 400, 8000, 1.0f, seed);
    burst(v, 0.07f, 300, 6000, 0.7f, seed + 1);
    whoosh(v, 0.05f, 0.33f, 3000, 500, 0.8f, seed + 2);
    normalise(v, 0.7f);
    return v;
  }
  // An unknown kind yields a short silence instead of an error.
  return buffer(0.1f);
}
}  // namespace

void registerSounds() {
  for (const char* k : {"m_buff", "m_debuff", "m_shutter"}) {
    std::string name = k;
    // name is captured by copy because the local string ends with each pass of the loop.
    wav("sounds/" + name + ".wav", [name] { return make(name, 2); });
  }
  for (const char* k : {"swish", "punch", "spear", "sword", "bow", "clang"})
    for (int i = 1; i <= 3; ++i) {
      std::string name = k;
      wav("sounds/" + name + "-" + std::to_string(i) + ".wav", [name, i] { return make(name, i); });
    }
  // Variant 2 is the neutral pitch; the 1 in the file name is only a number.
  wav("sounds/gun-1.wav", [] { return make("gun", 2); });
  wav("sounds/explode-1.wav", [] { return make("explode", 2); });
}

}  // namespace art
