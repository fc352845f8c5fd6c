#pragma once

#include <QString>

// The bit rate of an MP3 file as its own headers tell it, in kbit/s
// (rounded): the average that a Xing, Info or VBRI header gives from its
// frame and byte counts, else the rate of the first frame. 0 when the file
// holds no MPEG audio layer III frame where one should begin. Reads a few
// kilobytes, whatever the file's size: ID3v2 tags in front are skipped by
// their stated size, not read.
int mp3BitRateKbps(const QString &path);
