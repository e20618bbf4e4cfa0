#include "engine/core/Log.h"
#include "framework/save/EncryptionManager.h"
#include "framework/save/SaveManager.h"
#include "tests/support/TestRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace tamzo;
using Save::SaveManager;
using Tests::TestSlot;

namespace {

/// Decodes `text` as a slot record; whatever it is, the decoder must answer (a record or none).
void Decode(const std::string& text)
{
    const auto dto = SaveManager::LoadData<Save::ISlotSaveFile::IDataTransferObject>(
        text, TestSlot().DataTransferType());
    if (dto)
        (void)TestSlot().FromDTO(dto);
}

/// One mutation of `text`: flipped, inserted, removed or repeated bytes, a cut, or JSON punctuation.
std::string Mutate(std::string text, std::mt19937& random)
{
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    static constexpr char PIECES[] = "{}[]:,\"\\0123456789.eE+-truefalsnl \xff\xc3\x80";
    const int count = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < count; ++i) {
        switch (pick(6)) {
        case 0:
            if (!text.empty()) {
                char& byte = text[pick(text.size() - 1)];
                byte = static_cast<char>(byte ^ (1 << pick(7)));
            }
            break;
        case 1:
            text.insert(pick(text.size()), 1, PIECES[pick(sizeof PIECES - 2)]);
            break;
        case 2:
            if (!text.empty())
                text.erase(pick(text.size() - 1), 1 + pick(8));
            break;
        case 3:
            text.resize(pick(text.size()));
            break;
        case 4: {
            const auto at = pick(text.size());
            text.insert(at, std::string(1 + pick(600), pick(1) ? '[' : '{'));
            break;
        }
        case 5:
            if (!text.empty()) {
                const auto from = pick(text.size() - 1);
                text.insert(pick(text.size()), text.substr(from, 1 + pick(40)));
            }
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

// A seeded random loop over the decoder, at both ends: mutated JSON under a valid cipher text (reaching
// the parser and the record reader) and mutated cipher text. Cases it found are kept in the tests of
// damaged records. DOORSTEP_FUZZ_ITERATIONS runs it longer (under the sanitizers).
TEST(RecordFuzzTest, RandomRecordsAreAnsweredWithoutACrash)
{
    ASSERT_TRUE(Save::EncryptionManager::Configure("K7Q2M9X4B1N8V5C3Z6L0P2R7T9W4Y1U8", "H3J8D5F1G7S2A9Q4"));
    const char* setting = std::getenv("DOORSTEP_FUZZ_ITERATIONS");
    const long iterations = setting ? std::strtol(setting, nullptr, 10) : 3000;
    const char* seedSetting = std::getenv("DOORSTEP_FUZZ_SEED");
    std::mt19937 random(seedSetting ? static_cast<unsigned>(std::strtoul(seedSetting, nullptr, 10)) : 7U);

    TestSlot seed(1, "Ann Вася", 250);
    seed.Items = {"Bread", "Bottle", "Мыло"};
    const std::string json = seed.ToDTO()->ToJson(SaveManager::JsonSettings).dump();
    const std::string cipher = Save::EncryptionManager::Encript(json);

    Engine::Log::SetQuiet(true);
    int records = 0;
    for (long i = 0; i < iterations; ++i) {
        const auto plain = Mutate(json, random);
        Decode(Save::EncryptionManager::Encript(plain));
        Decode(Mutate(cipher, random));
        records += 2;
    }
    Engine::Log::SetQuiet(false);
    EXPECT_EQ(records, 2 * iterations);
}
