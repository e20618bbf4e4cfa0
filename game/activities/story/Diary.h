#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "engine/scene/Label.h"
#include "game/model/character/WriteData.h"
#include "game/model/config/WritesDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/ui/widgets/ScrollPanelBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <tsl/ordered_map.h>

namespace tamzo::UI {
class UITextButton;
}

namespace tamzo::Gameplay {

class ShowMessageTrigger;

/// The diary: the notes the character has come by (city tips, documents, letters) in the shared list
/// panel, the unread ones apart from those already read, and one note at a time in full.
///
/// A note is unlocked by being in the character's notes; whoever unlocks one adds it there, and the diary
/// follows, announcing every note gained or lost.
class Diary : public ScrollPanelBase, public GameBehaviour::IInitializable
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/widgets/UITextButton.h")
    /// Sort name ("New", "Old") to the "Table/key" of its label on the sort switch.
    Q_PROPERTY(QVariantMap sorts READ Sorts WRITE SetSorts REQUIRED)
    /// Where the note buttons go; hidden while a note is open.
    Q_PROPERTY(QQuickItem* list MEMBER _list REQUIRED)
    /// The open note.
    Q_PROPERTY(QQuickItem* info MEMBER _info REQUIRED)
    /// A graphic with a `color`: the open note's colour.
    Q_PROPERTY(QQuickItem* writeImage MEMBER _writeImage REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* writeName MEMBER _writeName REQUIRED)
    Q_PROPERTY(tamzo::Engine::Label* writeDescription MEMBER _writeDescription REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* messageTrigger MEMBER _messageTrigger REQUIRED)
    Q_PROPERTY(QString writeUnlocked MEMBER _writeUnlocked REQUIRED)
    Q_PROPERTY(QString writeLost MEMBER _writeLost REQUIRED)
    /// The sort on show, as its number.
    Q_PROPERTY(int sort READ SortValue NOTIFY sortChanged)
    /// How many note buttons the list shows: with none, the list says why.
    Q_PROPERTY(int shownCount READ ShownCount NOTIFY shownCountChanged)

public:
    using WriteType = GameData::WriteSO::WriteType;
    using SortType = WriteData::SortType;

    /// The colour of a note button's caption.
    static constexpr QRgb BUTTON_TEXT = 0xFFFFFFFF;
    /// The colour the open note's text is written in.
    static constexpr const char* DESCRIPTION_COLOR = "#4F4F4F";

    explicit Diary(QObject* parent = nullptr);
    ~Diary() override;

    void Initialize() override;
    void SetSortDefault() override;
    void SetSort(int sort) override;
    void SwitchSort() override;

    /// Shows note `type` in full; a new note is read from then on.
    void OpenWrite(WriteType type);

    [[nodiscard]] SortType Sort() const { return _sort; }
    [[nodiscard]] int SortValue() const { return static_cast<int>(_sort); }
    [[nodiscard]] QVariantMap Sorts() const { return _authoredSorts; }
    void SetSorts(const QVariantMap& sorts);
    /// The button of note `type`, or null when the list has none.
    [[nodiscard]] UI::UITextButton* WriteButton(WriteType type) const;
    [[nodiscard]] int ShownCount() const;
    [[nodiscard]] bool IsWriteOpen() const { return _info && _info->isVisible(); }

    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<GameData::WritesDictSO> _writesDict {this, "writesDict"};

signals:
    void sortChanged();
    void shownCountChanged();

private:
    struct NoteButton
    {
        QPointer<QQuickItem> Row;
        QPointer<UI::UITextButton> Button;
        QMetaObject::Connection Click;
    };

    [[nodiscard]] const GameData::WriteSO* FindWrite(WriteType type) const;
    void AddButton(WriteType type);
    void RemoveButton(WriteType type);
    void HideWrite();
    void Announce(const QString& reference);

    tsl::ordered_map<WriteType, NoteButton> _uiWrites;
    SortType _sort = SortType::New;
    QVariantMap _authoredSorts;
    tsl::ordered_map<SortType, QString> _sorts;
    Engine::Lifetime _life;

    QPointer<QQuickItem> _list;
    QPointer<QQuickItem> _info;
    QPointer<QQuickItem> _writeImage;
    QPointer<Engine::Label> _writeName;
    QPointer<Engine::Label> _writeDescription;
    QPointer<ShowMessageTrigger> _messageTrigger;
    QString _writeUnlocked;
    QString _writeLost;
};

} // namespace tamzo::Gameplay
