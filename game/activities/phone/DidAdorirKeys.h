#pragma once

#include <QtCore/QObject>

namespace tamzo::Gameplay {

/// The phone's pages and its main-menu buttons (`DidAdorirMachine::DidAdorirState`,
/// `DidAdorirMachine::DidAdorirMenuButtons`), declared apart so that the machine can be typed by them.
class DidAdorirKeys
{
    Q_GADGET

public:
    enum class DidAdorirState
    {
        NONE = 0,
        LOADING_SCREEN,
        MAIN_MENU,
        CONTACTS,
        CALLING,
        GOP_BANK,
        WEATHER,
    };
    Q_ENUM(DidAdorirState)

    enum class DidAdorirMenuButtons
    {
        Phone = 0,
        Chat,
        GopBank,
        Weather,
    };
    Q_ENUM(DidAdorirMenuButtons)
};

} // namespace tamzo::Gameplay
