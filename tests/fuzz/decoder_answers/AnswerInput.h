#pragma once

#include <cstdint>

// An input of the answers target: the request the program makes, then
// what the decoder answers to it.
namespace AnswerInput {

struct Ask
{
    std::int32_t shownWidth;
    std::int32_t shownHeight;
    std::int32_t mode;
    std::int32_t maxSide;
    std::int64_t maxPixels;
};

} // namespace AnswerInput
