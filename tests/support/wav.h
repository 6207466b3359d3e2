#pragma once
// A square-wave tone as an 8-bit mono WAV at 8000 samples a second, for tests that play sound.
#include <QByteArray>

inline QByteArray ToneWav(int samples, unsigned char high, unsigned char low) {
    QByteArray d;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) d.append(char(v >> (8 * i))); };
    auto u16 = [&](quint16 v) { d.append(char(v)); d.append(char(v >> 8)); };
    d.append("RIFF");
    u32(36 + samples);
    d.append("WAVEfmt ");
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // samples a second
    u32(8000);  // bytes a second
    u16(1);
    u16(8);
    d.append("data");
    u32(samples);
    for (int i = 0; i < samples; ++i) d.append(char(i % 16 < 8 ? high : low));
    return d;
}
