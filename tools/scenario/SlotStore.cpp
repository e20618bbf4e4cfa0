#include "tools/scenario/ISlotStore.h"

namespace tamzo::Scenario {

namespace {
/// Until the game's slots can be stored and read here, a scenario that needs them says so plainly.
class NoSlotStore final : public ISlotStore
{
public:
    std::string Store(const Engine::Json&) override { return "storing a slot is not yet supported"; }
    [[nodiscard]] std::optional<Engine::Json> SavedForm() const override { return std::nullopt; }
};
} // namespace

std::unique_ptr<ISlotStore> MakeSlotStore()
{
    return std::make_unique<NoSlotStore>();
}

} // namespace tamzo::Scenario
