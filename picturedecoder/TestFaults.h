#pragma once

#include "pictures/PictureDecoderWire.h"

#include <QImage>

#include <cstddef>

// The tests' build of the decoder misbehaves on request, as a decoder
// quirk nobody foresaw would, or as code a picture got to run in it:
// VELKORA_TEST_DECODER_FAULTS holds "fault:width" pairs ("abort:71,hang:72"),
// and a request shown at that width meets the fault. What it reaches for
// outside the process (the program's pid, a file of the user's, a word in
// the program's memory, a port, a path a shell would make) comes from
// VELKORA_TEST_DECODER_PROGRAM, _FILE, _WORD (hex address), _PORT and
// _MARKER.
namespace TestFaults {

// Meets the request's fault, if any. A fault that reaches outside the
// process and is let through returns, and the request is answered as if
// nothing happened.
void misbehave(const PictureDecoderWire::RequestHead &head);

// Before every decode, the decoder's test of itself included:
// VELKORA_TEST_DECODER_CALL names a system call (by number) made there, as
// a library of another system would make one the filter lacks.
void beforeEachDecode();

// Writes the answer to the request met last with write; "trickle": a byte
// at a time, 50 ms apart.
bool answer(bool (*write)(const void *, size_t), const void *from, size_t size);

// The picture answered as decoded, not at the size asked.
bool answersOversize(const PictureDecoderWire::RequestHead &head);

// "burn": as many milliseconds of processor time as the request's shown
// height before the picture is decoded as asked.
void burn(const PictureDecoderWire::RequestHead &head);

// VELKORA_TEST_DECODER_START: "burn:ms" or "sleep:ms" spent before the
// process says it is ready (a slow start).
void startSlowly();

// "tall": the answer as wide as shown and as tall as the bounds let it be;
// "double": twice the size decoded.
QImage reshaped(const PictureDecoderWire::RequestHead &head, const QImage &image);

} // namespace TestFaults
