// The normal build's stand-in for libFuzzer: feeds every file of the
// folders (or files) named on the command line to the target once, in name
// order, so that the seed corpus and every past finding run as a test. A
// finding that comes back fails the test as it failed the fuzzer. Each
// input of a folder named seeds must reach what the target exists for
// (Fuzz::reached()), and none of a folder named refused may: a target
// that returns early, or a bound that no longer refuses, fails the run.
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) __attribute__((weak));

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path named(argv[i]);
        std::error_code error;
        if (fs::is_directory(named, error)) {
            for (const fs::directory_entry &entry : fs::directory_iterator(named))
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(named, error)) {
            files.push_back(named);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no input in the folders named\n");
        return 1;
    }
    std::size_t seeds = 0;
    std::size_t refused = 0;
    std::vector<std::string> wrong;
    for (const fs::path &file : files) {
        Fuzz::corpus().folder = file.parent_path().filename().string();
        Fuzz::corpus().reached = false;
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A block of exactly the input's size, as libFuzzer hands it: a read
        // past its end is one past the allocation.
        auto *data = static_cast<std::uint8_t *>(std::malloc(bytes.empty() ? 1 : bytes.size()));
        if (!bytes.empty())
            std::memcpy(data, bytes.data(), bytes.size());
        std::fprintf(stderr, "%s (%zu bytes)\n", file.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(data, bytes.size());
        std::free(data);
        const bool reached = Fuzz::corpus().reached;
        if (Fuzz::corpus().folder == "seeds") {
            ++seeds;
            if (!reached)
                wrong.push_back(file.string() + ": a seed that never reached what the target checks");
        } else if (Fuzz::corpus().folder == "refused") {
            ++refused;
            if (reached)
                wrong.push_back(file.string() + ": an input that must be refused reached what follows the refusal");
        }
    }
    for (const std::string &line : wrong)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (!wrong.empty())
        return 1;
    std::fprintf(stderr, "%zu inputs passed (%zu seeds reached the target's checks, %zu refused)\n", files.size(),
                 seeds, refused);
    return 0;
}
