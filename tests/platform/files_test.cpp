#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <thread>

#include "allocation_counter.h"
#include "platform/files.h"
#include "support/Test_Folder.h"

namespace {

std::string pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>(i * 131 % 251);
    return s;
}

// Reading the font file (5 MB) once held it almost three times over: the whole
// file is one block of its own size, and every byte comes back.
TEST(ReadFile, ReturnsTheWholeFileInOneBlockOfItsSize) {
    Temp_Folder folder;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{65537}, size_t{3'000'001}}) {
        const std::string content = pattern(size);
        const std::string path = folder.file("data.bin");
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        test_support::reset_largest_allocation();
        const auto read = platform::read_file(path);
        const size_t largest = test_support::largest_allocation();
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_TRUE(*read == content) << size;
        if (size > 100'000) {
            EXPECT_LE(largest, size + 1) << "a growing buffer, not the file's size";
        }
    }
}

TEST(ReadFile, NothingForAMissingFile) {
    Temp_Folder folder;
    EXPECT_FALSE(platform::read_file(folder.file("missing.json")).has_value());
}

// A pipe has no size to read ahead of time: it is read to its end all the same.
TEST(ReadFile, APipeIsReadToItsEnd) {
    Temp_Folder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string content = pattern(200'000);
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << content; });
    const auto read = platform::read_file(fifo);
    writer.join();
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == content);
}

}  // namespace
