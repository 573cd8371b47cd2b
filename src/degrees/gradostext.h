#pragma once
// Small helpers of the degrees window's text sections (masters, other studies, arts and
// printing).
#include "degrees/gradosviews.h"
#include "shared/data/programsettings.h"
#include "shared/data/lists.h"
#include "shared/qtext.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace tavrino {

// The national register of university degrees (the caption of LabelMaster2).
inline constexpr const char* kDegreeRegisterAddress =
    "http://www.ruct.educacion.gob.es/ListadoTitulos/";

// The name of degree d without blanks at either end.
inline QString TrimmedDegreeName(int d) { return qtext(Trimmed(DegreeName(d))); }

inline std::filesystem::path LanguageDataFile(const char* name)
{
    return std::filesystem::path(DataDir + LanguageFolder + name);
}

// Runs handler when the left mouse button is released over control.
inline void OnMouseUp(QWidget* control, std::function<void()> handler)
{
    class Filter : public QObject {
    public:
        Filter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                f_();
            return false;
        }

    private:
        std::function<void()> f_;
    };
    control->installEventFilter(new Filter(control, std::move(handler)));
}

}  // namespace tavrino
