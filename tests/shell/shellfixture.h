#pragma once
// What the shell's tests share: a data folder with the sign picture, the menu tile, interface
// texts that name their own line ("T84"), and section windows that record how they were opened.
#include "fixture.h"
#include "shell/windowset.h"

#include <QStringList>
#include <QWidget>
#include <initializer_list>

namespace tavrino::test {

// Prepares the shared state the main window reads and resets the navigation state.
class ShellFixture {
public:
    explicit ShellFixture(bool withSign = true);
    ~ShellFixture();
    DataFixture data;
};

// A section window: named components (hidden at first), a timer "heli" (running) and the
// handlers an opener calls, which it counts.
class FakeSection : public QWidget {
    Q_OBJECT
public:
    explicit FakeSection(const QString& name, std::initializer_list<const char*> components = {});
    QWidget* component(const char* name) const;
    QStringList calls;
    Q_INVOKABLE void botinformacionClick() { calls << "botinformacionClick"; }
    Q_INVOKABLE void BotCuestioClick() { calls << "BotCuestioClick"; }
    Q_INVOKABLE void BotItinerariosClick() { calls << "BotItinerariosClick"; }
};

}  // namespace tavrino::test
