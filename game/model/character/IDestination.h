#pragma once

namespace tamzo::Gameplay {

/// What a district remembers about one of its places between visits
/// (`Player::MapData::DistrictData::IDestination`). Place records are stored as themselves, each
/// naming its class.
class IDestination
{
public:
    IDestination(const IDestination&) = delete;
    IDestination& operator=(const IDestination&) = delete;
    virtual ~IDestination() = default;

protected:
    IDestination() = default;
};

} // namespace tamzo::Gameplay
