#pragma once
// The main window's menu labels, found by name as the user meets them.
#include "controls.h"

#include <QLabel>
#include <QList>

namespace tavrino::test {

// The twelve menu labels, upper row then lower row.
inline QList<QLabel*> MenuLabels(const QWidget* mainWindow)
{
    QList<QLabel*> labels;
    for (const char* name : {"LabelCarreras", "LabelCat", "LabelIti", "LabelFpS", "LabelFPM", "LabelFPip",
                             "LabelCurEsp", "LabelProfe", "LabelCuesB", "LabelCuesE", "LabelConfig",
                             "LabelAsistente"})
        labels << control<QLabel>(mainWindow, name);
    return labels;
}

}  // namespace tavrino::test
