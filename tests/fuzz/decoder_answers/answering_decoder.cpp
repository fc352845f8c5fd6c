// A stand-in picture decoder for the answers target: it says it is ready,
// takes one request and sends back, as its answer, the request's picture
// bytes past the ask the target put in front, then ends. Whatever the
// fuzzer made of those bytes reaches the program as a decoder's answer.
#include "pictures/PictureDecoderWire.h"

#include <cerrno>
#include <cstddef>
#include <vector>
#include <unistd.h>

#include "tests/fuzz/decoder_answers/AnswerInput.h"

namespace {

bool whole(bool writing, char *at, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = writing ? ::write(0, at, size) : ::read(0, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

int main()
{
    using namespace PictureDecoderWire;
    std::uint32_t ready = kReadyMagic;
    PictureDecoderWire::RequestHead head;
    if (!whole(true, reinterpret_cast<char *>(&ready), sizeof ready)
        || !whole(false, reinterpret_cast<char *>(&head), sizeof head) || head.bytes > kMaxRequestBytes)
        return 0;
    std::vector<char> bytes(head.bytes);
    if (!whole(false, bytes.data(), bytes.size()) || bytes.size() < sizeof(AnswerInput::Ask))
        return 0;
    whole(true, bytes.data() + sizeof(AnswerInput::Ask), bytes.size() - sizeof(AnswerInput::Ask));
    return 0;
}
