#pragma once

#include "pictures/PictureDecode.h"
#include "pictures/PictureDecoderWire.h"

#include <QImage>

#include <cstddef>
#include <functional>

// The decoder's side of the exchange: requests read from the program,
// each decoded and answered, until the program goes. How the bytes move
// (the socket) is the caller's, so that the loop also runs on bytes in
// memory.
namespace PictureDecoderLoop {

// Reads or writes exactly size bytes; false when the other end has gone.
using Read = std::function<bool(void *into, std::size_t size)>;
using Write = std::function<bool(const void *from, std::size_t size)>;
// Called with each request's head and the decode it asks for, before the
// decode (the tests' build of the decoder misbehaves there on request).
using Before = std::function<void(const PictureDecoderWire::RequestHead &head, PictureDecode::Ask &ask)>;

// Called with each request's head and the picture decoded for it, before
// it is answered (the tests' build answers a misshapen picture there).
using After = std::function<void(const PictureDecoderWire::RequestHead &head, QImage &image)>;

// 0 when the program went or the memory ran out; 3 when what came was no
// request of the program's (a size past PictureDecoderWire::kLargestSide,
// among others).
int serve(const Read &read, const Write &write, const Before &before = {}, const After &after = {});

} // namespace PictureDecoderLoop
