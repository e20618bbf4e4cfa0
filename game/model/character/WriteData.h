#pragma once

#include <QtCore/QObject>

#include <memory>

namespace tamzo::Gameplay {

/// The read state of one unlocked diary note (`Player::WriteData`). Being in the character's notes is
/// what unlocks a note.
class WriteData
{
    Q_GADGET

public:
    enum class SortType
    {
        New = 0,
        Old = 1,
    };
    Q_ENUM(SortType)

    struct WriteDataDataTransferObject
    {
        /// Written as the value's name ("New"), read from a name or a number.
        SortType Sort = SortType::New;

        template <typename V> void Fields(V& v) { v("Sort", Sort); }
    };

    /// New until the note is first opened.
    SortType Sort = SortType::New;

    [[nodiscard]] WriteDataDataTransferObject ToDTO() const { return {Sort}; }
    [[nodiscard]] static std::shared_ptr<WriteData> FromDTO(const WriteDataDataTransferObject& dto)
    {
        auto write = std::make_shared<WriteData>();
        write->Sort = dto.Sort;
        return write;
    }
};

} // namespace tamzo::Gameplay
