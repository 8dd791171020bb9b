// Writes the program's own tunes and sounds: a few Standard MIDI files for the
// background music and three short WAVE sounds (PCM, mono, 11025 Hz, 8 bit).
// Everything is computed here; nothing is read from anywhere.
//   heft-makesounds <midi folder> <wave folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes &out, uint32_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void put32(Bytes &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

void putVarLen(Bytes &out, uint32_t v)
{
    uint8_t buffer[5];
    int n = 0;
    buffer[n++] = uint8_t(v & 0x7f);
    while ((v >>= 7) != 0)
        buffer[n++] = uint8_t(0x80 | (v & 0x7f));
    while (n > 0)
        out.push_back(buffer[--n]);
}

// One voice of a tune: notes (0 = rest) with lengths in sixteenths.
struct Voice
{
    int channel;
    int program; // General MIDI instrument
    int velocity;
    std::vector<std::pair<int, int>> notes;
};

struct Tune
{
    const char *fileName;
    int tempoBpm;
    std::vector<Voice> voices;
};

constexpr int TicksPerQuarter = 96;
constexpr int TicksPerSixteenth = TicksPerQuarter / 4;

Bytes track(const Voice &voice, int tempoBpm, bool first)
{
    Bytes events;
    if (first) {
        const uint32_t microsPerQuarter = 60000000u / uint32_t(tempoBpm);
        putVarLen(events, 0);
        events.insert(events.end(), {0xff, 0x51, 0x03});
        events.push_back(uint8_t(microsPerQuarter >> 16));
        events.push_back(uint8_t(microsPerQuarter >> 8));
        events.push_back(uint8_t(microsPerQuarter));
    }
    putVarLen(events, 0);
    events.push_back(uint8_t(0xc0 | voice.channel));
    events.push_back(uint8_t(voice.program));
    uint32_t pending = 0;
    for (const auto &[note, length] : voice.notes) {
        const uint32_t ticks = uint32_t(length * TicksPerSixteenth);
        if (note == 0) {
            pending += ticks;
            continue;
        }
        putVarLen(events, pending);
        events.push_back(uint8_t(0x90 | voice.channel));
        events.push_back(uint8_t(note));
        events.push_back(uint8_t(voice.velocity));
        putVarLen(events, ticks);
        events.push_back(uint8_t(0x80 | voice.channel));
        events.push_back(uint8_t(note));
        events.push_back(0);
        pending = 0;
    }
    putVarLen(events, pending);
    events.insert(events.end(), {0xff, 0x2f, 0x00});

    Bytes chunk = {'M', 'T', 'r', 'k'};
    put32(chunk, uint32_t(events.size()));
    chunk.insert(chunk.end(), events.begin(), events.end());
    return chunk;
}

Bytes midiFile(const Tune &tune)
{
    Bytes out = {'M', 'T', 'h', 'd'};
    put32(out, 6);
    put16(out, 1);
    put16(out, uint32_t(tune.voices.size()));
    put16(out, TicksPerQuarter);
    for (size_t i = 0; i < tune.voices.size(); ++i) {
        const Bytes chunk = track(tune.voices[i], tune.tempoBpm, i == 0);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Note numbers: C4 = 60.
enum : int { C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
             C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
             C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81 };

std::vector<Tune> tunes()
{
    return {
        // A rising fanfare while the collection opens.
        {"START.MID", 112,
         {{0, 61, 100, {{C4, 2}, {E4, 2}, {G4, 2}, {C5, 6}, {0, 2}, {G4, 2}, {C5, 2}, {E5, 2}, {G5, 8},
                        {E5, 2}, {D5, 2}, {C5, 2}, {D5, 2}, {E5, 4}, {C5, 12}}},
          {1, 32, 90, {{C3, 8}, {G3, 8}, {C3, 8}, {G3, 4}, {E3, 4}, {F3, 4}, {G3, 4}, {C3, 12}}}}},
        // A lively loop behind the version box.
        {"SKARBINFO.MID", 132,
         {{0, 80, 90, {{E4, 2}, {G4, 2}, {A4, 2}, {C5, 2}, {A4, 2}, {G4, 2}, {E4, 4}, {D4, 2}, {E4, 2}, {G4, 2},
                       {A4, 2}, {G4, 4}, {E4, 4}, {E4, 2}, {G4, 2}, {A4, 2}, {C5, 2}, {D5, 2}, {C5, 2}, {A4, 4},
                       {G4, 2}, {A4, 2}, {G4, 2}, {E4, 2}, {D4, 4}, {C4, 4}}},
          {1, 33, 90, {{A3, 4}, {E3, 4}, {A3, 4}, {E3, 4}, {C3, 4}, {G3, 4}, {C3, 4}, {G3, 4},
                       {F3, 4}, {C3, 4}, {F3, 4}, {C3, 4}, {G3, 4}, {D3, 4}, {G3, 4}, {C3, 4}}}}},
        // A slow farewell behind the closing question.
        {"SKARBENDE.MID", 76,
         {{0, 48, 85, {{G4, 4}, {E4, 4}, {C4, 8}, {A4, 4}, {F4, 4}, {D4, 8}, {G4, 4}, {F4, 4}, {E4, 4}, {D4, 4},
                       {C4, 16}}},
          {1, 42, 75, {{C3, 16}, {D3, 16}, {G3, 16}, {C3, 16}}}}},
        // Further tunes the media library may hand out.
        {"ABENTEUER.MID", 120,
         {{0, 56, 95, {{D4, 2}, {D4, 2}, {A4, 4}, {G4, 2}, {F4, 2}, {E4, 4}, {D4, 2}, {F4, 2}, {A4, 4}, {D5, 8},
                       {C5, 2}, {A4, 2}, {G4, 4}, {F4, 2}, {E4, 2}, {D4, 8}}},
          {1, 38, 90, {{D3, 4}, {A3, 4}, {D3, 4}, {A3, 4}, {F3, 4}, {C3, 4}, {D3, 8}}}}},
        {"NACHTFLUG.MID", 92,
         {{0, 89, 80, {{A4, 6}, {E5, 2}, {D5, 4}, {C5, 4}, {B4, 6}, {G4, 2}, {A4, 8}, {F4, 6}, {A4, 2}, {C5, 4},
                       {B4, 4}, {A4, 16}}},
          {1, 95, 60, {{A3, 16}, {E3, 16}, {F3, 16}, {A3, 16}}}}},
    };
}

// ---- WAVE sounds

struct Random
{
    uint32_t state = 12345u;
    double next() // -1 .. 1
    {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 32767.5 - 1.0;
    }
};

constexpr int SampleRate = 11025;
constexpr double Pi = 3.14159265358979323846;

Bytes waveFile(const std::vector<double> &samples)
{
    Bytes out = {'R', 'I', 'F', 'F'};
    auto le32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto le16 = [&out](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    le32(uint32_t(36 + samples.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le32(16);
    le16(1);            // PCM
    le16(1);            // mono
    le32(SampleRate);
    le32(SampleRate);   // bytes per second
    le16(1);            // block align
    le16(8);            // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    le32(uint32_t(samples.size()));
    for (double s : samples) {
        const double clipped = s < -1.0 ? -1.0 : (s > 1.0 ? 1.0 : s);
        out.push_back(uint8_t(std::lround(128.0 + clipped * 127.0)));
    }
    return out;
}

// An engine starting and running: a low buzzing saw whose pitch climbs.
std::vector<double> motor(size_t count)
{
    std::vector<double> s(count);
    Random noise;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / double(count);
        const double freq = 38.0 + 60.0 * t + 6.0 * std::sin(2 * Pi * 7.0 * t);
        phase += freq / SampleRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        const double envelope = std::min(1.0, t * 8.0) * (1.0 - 0.3 * t);
        s[i] = envelope * (0.7 * saw + 0.15 * noise.next());
    }
    return s;
}

// A cartoon scream: a vibrato tone that rises and falls.
std::vector<double> scream(size_t count)
{
    std::vector<double> s(count);
    Random noise;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / double(count);
        const double sweep = t < 0.3 ? t / 0.3 : 1.0 - (t - 0.3) / 0.7 * 0.6;
        const double freq = 500.0 + 900.0 * sweep + 60.0 * std::sin(2 * Pi * 28.0 * t);
        phase += freq / SampleRate;
        const double envelope = std::min(1.0, t * 20.0) * std::min(1.0, (1.0 - t) * 6.0);
        s[i] = envelope * (0.75 * std::sin(2 * Pi * phase) + 0.1 * noise.next());
    }
    return s;
}

// A short hiss that dies away.
std::vector<double> zischen(size_t count)
{
    std::vector<double> s(count);
    Random noise;
    double previous = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / double(count);
        const double white = noise.next();
        const double bright = white - 0.6 * previous; // tilts the noise towards the high end
        previous = white;
        s[i] = 0.8 * std::exp(-4.0 * t) * bright;
    }
    return s;
}

bool write(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <midi folder> <wave folder>\n", argv[0]);
        return 2;
    }
    const std::string midiFolder = argv[1];
    const std::string waveFolder = argv[2];
    bool ok = true;
    for (const Tune &tune : tunes())
        ok = write(midiFolder + "/" + tune.fileName, midiFile(tune)) && ok;
    // The sizes of the three sounds: 44 bytes of header and one byte per sample.
    ok = write(waveFolder + "/MOTOR.wav", waveFile(motor(12479 - 44))) && ok;
    ok = write(waveFolder + "/SCREAM.wav", waveFile(scream(8554 - 44))) && ok;
    ok = write(waveFolder + "/ZISCHEN.wav", waveFile(zischen(1758 - 44))) && ok;
    return ok ? 0 : 1;
}
