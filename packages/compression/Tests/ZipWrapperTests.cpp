#include "packages/compression/Runtime/Primary/ZipWrapper.h"

#include "Platform/Testing/Shell.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Testing::Shell;
using Tamsel::Compression::ZipWrapper;

std::string SaveLikeText(std::size_t approximateSize) {
    std::string text = "{\"timestamp\":1767225600,\"version\":2,\"zones\":[";
    for (int i = 0; text.size() < approximateSize; ++i) {
        if (i > 0) text += ",";
        text += "{\"id\":\"zone_" + std::to_string(i) + "\",\"level\":" + std::to_string(i % 17) +
                ",\"money\":" + std::to_string(i * 7919 % 100003) + ".5,\"name\":\"Ofic\xC3\xADna " +
                std::to_string(i) + "\"}";
    }
    return text + "]}";
}

TEST(ZipWrapperTest, RoundTripsTexts) {
    const std::vector<std::string> texts = {
        "",
        "{\"timestamp\":1000,\"version\":2,\"cityLevel\":1}",
        "A\xC3\xB1o \xC3\xB1"
        "and\xC3\xBA \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x89 \xE2\x82\xAC", // non-ASCII
        std::string("nul\0inside", 10),
        SaveLikeText(300000),
    };
    for (const auto& text : texts) {
        const std::string packed = ZipWrapper::CompressString(text);
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(ZipWrapper::DecompressToString(packed), text) << text.substr(0, 40);
    }
    EXPECT_LT(ZipWrapper::CompressString(texts.back()).size(), texts.back().size() / 4);
}

TEST(ZipWrapperTest, KnownForms) {
    // The empty raw stream is one empty final block.
    EXPECT_EQ(ZipWrapper::CompressString(""), "AwA=");
    EXPECT_EQ(ZipWrapper::DecompressToString("AwA="), "");
    // Written by another DEFLATE encoder (Python's zlib at level 9, raw).
    EXPECT_EQ(ZipWrapper::DecompressToString("q1YqycxNLS5JzC1QsjI0MDDQUSpLLSrOzM9TsjLSUUrOLKn0SS1LzQFK1gIA"),
              "{\"timestamp\":1000,\"version\":2,\"cityLevel\":1}");
}

TEST(ZipWrapperTest, ALeadingByteOrderMarkIsDropped) {
    EXPECT_EQ(ZipWrapper::DecompressToString(ZipWrapper::CompressString("\xEF\xBB\xBF{\"a\":1}")), "{\"a\":1}");
    // Only a leading one.
    EXPECT_EQ(ZipWrapper::DecompressToString(ZipWrapper::CompressString("x\xEF\xBB\xBF")), "x\xEF\xBB\xBF");
}

TEST(ZipWrapperTest, WhatIsNotACompressedTextComesBackUnchanged) {
    const std::string packed = ZipWrapper::CompressString(SaveLikeText(2000));
    std::string withLineBreak = packed;
    withLineBreak.insert(40, "\n");
    const std::vector<std::string> inputs = {
        "{\"timestamp\":5,\"version\":2}",           // plain JSON
        "hello",                                     // not Base64
        "AAAA",                                      // Base64, but a stored block whose lengths disagree
        "////",                                      // Base64, but a reserved block type
        packed.substr(0, packed.size() / 2 / 4 * 4), // a stream cut short
        withLineBreak,                               // Base64 with a line break is not the canonical form
    };
    for (const auto& input : inputs) EXPECT_EQ(ZipWrapper::DecompressToString(input), input) << input;
}

TEST(ZipWrapperTest, InflatingStopsAtTheCap) {
    const std::string atCap(ZipWrapper::MaxInflatedSize, 'a');
    const std::string atCapPacked = ZipWrapper::CompressString(atCap);
    EXPECT_LT(atCapPacked.size(), 200000u); // about a thousand to one
    EXPECT_EQ(ZipWrapper::DecompressToString(atCapPacked).size(), atCap.size());

    const std::string bomb = ZipWrapper::CompressString(atCap + "b");
    bool pastCap = false;
    EXPECT_EQ(ZipWrapper::DecompressToString(bomb, ZipWrapper::MaxInflatedSize, &pastCap), bomb);
    EXPECT_TRUE(pastCap);

    // A caller's own cap, below the wrapper's: the same text stops there.
    const std::string small = ZipWrapper::CompressString(std::string(1000, 'a'));
    EXPECT_EQ(ZipWrapper::DecompressToString(small, 1000, &pastCap).size(), 1000u);
    EXPECT_FALSE(pastCap);
    EXPECT_EQ(ZipWrapper::DecompressToString(small, 999, &pastCap), small);
    EXPECT_TRUE(pastCap);
    EXPECT_EQ(ZipWrapper::DecompressToString("not packed", 3, &pastCap), "not packed");
    EXPECT_FALSE(pastCap) << "a text that is no packed copy says nothing of the cap";
}

// Python's zlib, written apart from ours, reads what we write and writes what we read.
class ZipWrapperPythonTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Shell::Succeeds("python3 -c 'import zlib'")) GTEST_SKIP() << "no python3";
    }

    // Runs a Python program over a file and gives its standard output.
    std::optional<std::string> Python(const std::string& program, const std::string& input) {
        return Shell::Run("python3 -c \"" + program + "\" < '" + folder.Write("in", input).string() + "'");
    }

    Platform::Testing::TemporaryFolder folder{"brovan_zip"};
};

TEST_F(ZipWrapperPythonTest, PythonReadsOurTextAndWeReadItsText) {
    const std::string text = SaveLikeText(20000) + " \xC3\xB1 \xF0\x9F\x8E\x89";
    auto unpacked = Python("import sys,base64,zlib; sys.stdout.buffer.write("
                           "zlib.decompress(base64.b64decode(sys.stdin.read(), validate=True), -15))",
                           ZipWrapper::CompressString(text));
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, text);

    auto packed = Python("import sys,base64,zlib; c=zlib.compressobj(9, zlib.DEFLATED, -15); "
                         "sys.stdout.write(base64.b64encode(c.compress(sys.stdin.buffer.read())+c.flush()).decode())",
                         text);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(ZipWrapper::DecompressToString(*packed), text);
}

} // namespace
