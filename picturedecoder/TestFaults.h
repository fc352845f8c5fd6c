#pragma once

#include "app/PictureDecoderWire.h"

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

// The picture answered as decoded, not at the size asked.
bool answersOversize(const PictureDecoderWire::RequestHead &head);

} // namespace TestFaults
