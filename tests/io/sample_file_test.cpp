// The sample data files: what they hold, and every way one can fail to be a sample.
#include <gtest/gtest.h>

#include <filesystem>

#include "io/sample_file.h"

namespace grey {
namespace {

constexpr const char* good = R"({"format": "greylab-sample", "version": 1,
    "title": {"zh": "例", "en": "Example"}, "source": "A book", "about": {"zh": "说明", "en": "About"},
    "window": "m_gm21", "texts": {"Text4": "1\r\n2"}, "checked": {"Critic": true}, "compute": "Command1"})";

TEST(SampleFile, ReadsEveryField) {
    const SampleReading reading = read_sample_json(good);
    ASSERT_EQ(reading.refusal, "");
    const SampleData& sample = reading.sample;
    EXPECT_EQ(sample.title_chinese, "例");
    EXPECT_EQ(sample.title_english, "Example");
    EXPECT_EQ(sample.source, "A book");
    EXPECT_EQ(sample.about_english, "About");
    EXPECT_EQ(sample.window, "m_gm21");
    EXPECT_EQ(sample.inputs.texts.at("Text4"), "1\r\n2");
    EXPECT_TRUE(sample.inputs.checked.at("Critic"));
    EXPECT_EQ(sample.compute, "Command1");
}

TEST(SampleFile, RefusesWhatIsNotASample) {
    const struct {
        const char* bytes;
        const char* refusal;  // the start of the reason
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\": \"greylab-sample\"", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"format": "greylab-project", "version": 1})", "no \"format\""},
        {R"({"format": "greylab-sample", "version": 2})", "not of version 1"},
        {R"({"format": "greylab-sample", "version": 1, "texts": {"Text4": 5}})", "texts.Text4 is not a string"},
        {R"({"format": "greylab-sample", "version": 1, "checked": {"Critic": "yes"}})", "checked.Critic is not true or false"},
        {R"({"format": "greylab-sample", "version": 1, "title": {"zh": "例"}, "source": "s", "window": "w", "texts": {"T": "1"}})", "no title"},
        {R"({"format": "greylab-sample", "version": 1, "title": {"zh": "例", "en": "E"}, "window": "w", "texts": {"T": "1"}})", "no source"},
        {R"({"format": "greylab-sample", "version": 1, "title": {"zh": "例", "en": "E"}, "source": "s", "texts": {"T": "1"}})", "no window"},
        {R"({"format": "greylab-sample", "version": 1, "title": {"zh": "例", "en": "E"}, "source": "s", "window": "w"})", "no data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_TRUE(read_sample_json(c.bytes).refusal.starts_with(c.refusal)) << read_sample_json(c.bytes).refusal;
    }
    EXPECT_NE(read_sample_file("/nonexistent/sample.json").refusal, "");
}

// Every sample installed with the program is a sample.
TEST(SampleFile, TheBundledSamplesRead) {
    std::size_t read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GREYLAB_SAMPLES_FOLDER)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(read_sample_file(entry.path().string()).refusal, "");
        ++read;
    }
    EXPECT_GE(read, 3u);
}

}  // namespace
}  // namespace grey
