// No text lost on screen: every window of the window set and the views its buttons open, over
// the sample data in the four languages. Each visible label, button, check box, panel caption
// and list or grid row shows its whole text (font metrics, word wrap taken into account), or is
// elided with the whole text in a tool tip; no two visible controls of a window overlap unless
// the design stacks them (the allow-list below, each entry with its reason).
// Failures are reported as window / view / control / language / text.
// TAVRINO_AUDIT_ALL=1 prints every failure instead of stopping at the first language.
#include "languages.h"
#include "recordingdesktop.h"

#include "frame/frame.h"
#include "questionnaires.h"
#include "shared/data/handover.h"
#include "shared/data/tables.h"
#include "shared/fittext.h"
#include "shared/startup.h"
#include "shell/windowset.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "widgethelpers.h"
#include "widgets/gradientbutton.h"
#include "widgets/panel.h"
#include "widgets/regionmap.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tavrino;

namespace {

// Controls that the design stacks on purpose: "window/control" or "window/a+b" (either order).
struct Allowed {
    const char* key;
    const char* reason;
};
const Allowed kAllowList[] = {
    {"TForm3/LabelFP+LabelFP1", "the title is drawn twice, white under navy, as its shadow"},
    {"TForm8/LabelFP0+LabelFP1", "the title is drawn twice, navy over white, as its shadow"},
};

// Views whose rows the window draws itself: where a row's text starts, in pixels from the cell's
// left edge, in one column or in every column (-1). Their rows are drawn whole (no ellipsis), so
// each must fit the room right of it. Where a view starts its lines at different places, the
// place furthest right is taken.
struct DrawnRows {
    const char* key;
    int column;
    int textLeft;
    const char* reason;
};
const DrawnRows kDrawnRows[] = {
    {"TForm2/ListresCues", -1, 24, "result lines start right of the icons of the ranked itineraries"},
    {"TForm1/Listramas", -1, 65, "branch names start right of the branch pictures"},
    {"TForm1/listgrados", 0, 20, "degrees start right of their bullet, headings at the edge"},
    {"TForm1/ListComunidad", -1, 20, "lines start right of the icon of the section, headings at the edge"},
    {"TFormCat/ListFam", -1, 32, "family names start right of the family icons"},
    {"TFormCat/ListSel", -1, 18, "detail lines start right of the bullet column"},
    {"TCertifica/ListSelFp", -1, 35, "group names start right of the group icons"},
    {"Tprofe/ListCues", -1, 30, "statements start right of their icons"},
    {"TFormCon/ListResul", 0, 35, "itinerary names start right of the itinerary icons"},
    {"TFormCon/ListResul", 1, 5, "scores start a little right of the column's edge"},
    {"TFlomce/ListExplica", -1, 20, "items start right of their bullet, other lines at the edge"},
    {"TFlomce/ListBit", -1, 20, "items start right of their bullet, other lines at the edge"},
};

const DrawnRows* drawnRows(const QString& key, int column)
{
    for (const DrawnRows& d : kDrawnRows)
        if (key == QLatin1String(d.key) && (d.column < 0 || d.column == column))
            return &d;
    return nullptr;
}

bool allowed(const QString& key)
{
    for (const Allowed& a : kAllowList)
        if (key == QLatin1String(a.key))
            return true;
    return false;
}

QString oneLine(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1String(" | "));
    return s.size() > 90 ? s.left(90) + QStringLiteral("...") : s;
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}


// The part of a control its ancestors let show, in the control's own coordinates.
QRect visibleRect(const QWidget* w)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        // A window that scrolls on a small screen shows the rest of its design by scrolling.
        if (!parent || (parent->parentWidget() && parent->parentWidget()->inherits("QScrollArea")))
            break;
        r &= QRect(w->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return r;
}

// True when the widget and every ancestor up to its window is visible and some of it shows in
// its window's design (a part the window's scroll bars bring into view counts).
bool shown(const QWidget* w)
{
    return w->isVisible() && w->width() > 0 && w->height() > 0 && !visibleRect(w).isEmpty();
}

// room cut to the columns its ancestors show. Only sideways: panels slide open by growing
// downwards, and a panel caught half open says nothing about the text.
QRect sideways(QRect room, const QWidget* w)
{
    const QRect shownPart = visibleRect(w);
    room.setLeft(std::max(room.left(), shownPart.left()));
    room.setRight(std::min(room.right(), shownPart.right()));
    return room;
}

struct Finding {
    QString control;
    QString text;
    QString detail;
};

// The room a text needs against the room it has (both in the control's coordinates).
QString needs(const QRect& used, const QRect& room)
{
    return QStringLiteral("needs %1 x %2 of %3 x %4")
        .arg(used.width())
        .arg(used.height())
        .arg(room.width())
        .arg(room.height());
}

bool fits(const QRect& used, const QRect& room)
{
    return room.adjusted(-1, -1, 1, 1).contains(used);
}

void checkLabel(const QLabel* l, QList<Finding>& out)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;  // measured by its document, not here
    if (IsElidedWithTip(l->text(), l->toolTip()))
        return;
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
    const QRect room = sideways(l->contentsRect().adjusted(m, 0, -m, 0), l);
    const QRect used = QFontMetrics(l->font()).boundingRect(l->contentsRect().adjusted(m, 0, -m, 0),
                                                            flags, l->text());
    if (!fits(used, room))
        out << Finding{nameOf(l), l->text(), needs(used, room)};
}

void checkButton(const QAbstractButton* b, QList<Finding>& out)
{
    if (b->text().isEmpty() || IsElidedWithTip(b->text(), b->toolTip()))
        return;
    const QRect room = sideways(b->rect(), b);
    if (qobject_cast<const GradientButton*>(b)) {
        const QRect used = QFontMetrics(b->font()).boundingRect(
            b->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
        if (!fits(used, room))
            out << Finding{nameOf(b), b->text(), needs(used, room)};
        return;
    }
    const QSize hint = b->sizeHint();
    const QRect used(0, 0, hint.width() - (qobject_cast<const QCheckBox*>(b) ||
                                                   qobject_cast<const QRadioButton*>(b)
                                               ? 0
                                               : 8),
                     QFontMetrics(b->font()).height());
    if (used.width() > room.width() + 1)
        out << Finding{nameOf(b), b->text(), needs(used, room)};
}

void checkPanel(const Panel* p, QList<Finding>& out)
{
    if (p->caption().isEmpty() || IsElidedWithTip(p->caption(), p->toolTip()))
        return;
    const QRect room = p->contentsRect().adjusted(2, 0, -2, 0);
    const int w = QFontMetrics(p->font()).horizontalAdvance(p->caption());
    if (w > room.width() + 1)
        out << Finding{nameOf(p), p->caption(),
                       needs(QRect(0, 0, w, 0), room)};
}

// Rows of a list or grid: whole, reachable by the horizontal scroll bar, or elided with a tip.
void checkRows(const QString& window, const QAbstractItemView* v, QList<Finding>& out)
{
    const QString key = window + '/' + nameOf(v);
    const QAbstractItemModel* model = v->model();
    if (!model)
        return;
    const bool scrolls = v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                         v->horizontalScrollBar()->maximum() > 0;
    if (scrolls)
        return;
    // TAVRINO_AUDIT_ROWS=1 also lists the rows that rely on being elided with a tip.
    const bool tips = HasElidedRowTips(v) && !qEnvironmentVariableIsSet("TAVRINO_AUDIT_ROWS");
    const QRect viewport = v->viewport()->rect();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            const DrawnRows* drawn = drawnRows(key, c);
            QRect cell = v->visualRect(i);
            if (cell.isEmpty())
                continue;
            cell.setLeft(std::max(cell.left(), 0));
            cell &= QRect(viewport.left(), cell.top(), viewport.width(), cell.height());
            const QString text = i.data(Qt::DisplayRole).toString();
            // Blanks that pad a figure or a name are not text: a narrow column may drop them.
            QString shownText = text.trimmed();
            if (drawn && !shownText.isEmpty())  // a drawn row's leading blanks place its text
                shownText = text.left(text.indexOf(shownText) + shownText.size());
            if (shownText.isEmpty())
                continue;
            const QVariant f = i.data(Qt::FontRole);
            const QFont font = f.isValid() ? f.value<QFont>() : v->font();
            int room = cell.width() - 6;  // the item's text margins
            if (drawn) {
                room = cell.width() - drawn->textLeft;
            } else {
                if (!i.data(Qt::DecorationRole).isNull())
                    room -= v->iconSize().width() > 0 ? v->iconSize().width() + 4 : 20;
                if (i.data(Qt::CheckStateRole).isValid())
                    room -= 20;
            }
            const int w = QFontMetrics(font).horizontalAdvance(shownText);
            // A row drawn whole is cut where its cell ends, with no ellipsis: a tip does not help.
            if (w <= room + 1 || (!drawn && (tips || !i.data(Qt::ToolTipRole).toString().isEmpty())))
                continue;
            out << Finding{QStringLiteral("%1 row %2%3")
                               .arg(nameOf(v))
                               .arg(r + 1)
                               .arg(model->columnCount() > 1 ? QStringLiteral(" col %1").arg(c + 1)
                                                             : QString()),
                           shownText, QStringLiteral("needs %1 of %2").arg(w).arg(room)};
        }
}

bool checked(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const Panel*>(w);
}

// Two visible controls of one parent that overlap (labels, buttons, lists and grids).
void checkOverlaps(const QWidget* window, QList<Finding>& out)
{
    for (const QWidget* parent : window->findChildren<const QWidget*>()) {
        QList<const QWidget*> kids;
        for (const QObject* o : parent->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w->isWindow() || !shown(w) || !checked(w) || qobject_cast<const Panel*>(w))
                continue;
            if (const auto* l = qobject_cast<const QLabel*>(w); l && (l->text().isEmpty() || !l->pixmap().isNull()))
                continue;  // pictures and empty labels are backgrounds
            if (parent->inherits("QAbstractScrollArea") || parent->inherits("QHeaderView"))
                continue;
            kids << w;
        }
        for (int a = 0; a < kids.size(); ++a)
            for (int b = a + 1; b < kids.size(); ++b) {
                const QRect both = kids[a]->geometry() & kids[b]->geometry();
                if (both.width() < 2 || both.height() < 2)
                    continue;
                const QString win = nameOf(window);
                const QString x = nameOf(kids[a]);
                const QString y = nameOf(kids[b]);
                if (allowed(win + '/' + x + '+' + y) || allowed(win + '/' + y + '+' + x) ||
                    allowed("*/" + x + '+' + y) || allowed("*/" + y + '+' + x))
                    continue;
                out << Finding{x + QStringLiteral(" and ") + y, QString(),
                               QStringLiteral("overlap by %1 x %2").arg(both.width()).arg(both.height())};
            }
    }
}

QList<Finding> audit(const QWidget* window)
{
    QList<Finding> out;
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        if (!shown(w) || allowed(nameOf(window) + '/' + nameOf(w)))
            continue;
        if (w->parentWidget() && w->parentWidget()->inherits("QHeaderView"))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            checkLabel(l, out);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            checkButton(b, out);
        else if (const auto* p = qobject_cast<const Panel*>(w))
            checkPanel(p, out);
        if (const auto* v = qobject_cast<const QAbstractItemView*>(w); v && !v->inherits("QHeaderView"))
            checkRows(nameOf(window), v, out);
    }
    checkOverlaps(window, out);
    return out;
}

// What a user can click in the window now: buttons, labels, pictures and the controls that
// show the hand cursor; lists are clicked row by row instead.
QList<QPointer<QWidget>> clickables(const QWidget* window)
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w) || !w->isEnabled() || qobject_cast<QAbstractItemView*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            (w->parentWidget() && w->parentWidget()->inherits("QAbstractItemView")))
            continue;
        // Windows make labels and pictures clickable through event filters: every label and
        // picture is tried.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            w->inherits("tavrino::ImageBox") ||
            (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor))
            out << w;
    }
    return out;
}

void clickOn(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> out;
    for (int i = 0; i < kWindowCount; ++i)
        if (QWidget* w = WindowOf(WindowId(i)); w && w->isVisible())
            out << w;
    return out;
}


// Lets events run and sliding panels (30 ms ticks) finish, for at most half a second.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents();
        bool sliding = false;
        for (int i = 0; i < kWindowCount && !sliding; ++i)
            if (QWidget* w = WindowOf(WindowId(i)); w && w->isVisible())
                for (const QTimer* t : w->findChildren<QTimer*>())
                    if (t->isActive() && t->interval() <= 40) {
                        sliding = true;
                        break;
                    }
        if (!sliding || waited.elapsed() > 500)
            return;
        QTest::qWait(15);
    }
}

}  // namespace

class TestTextAudit : public QObject {
    Q_OBJECT
    QTemporaryDir settingsDir_;
    QStringList failures_;
    QSet<QString> seen_;

    int views_ = 0;
    void record(const QString& view, const QString& language)
    {
        ++views_;
        if (qEnvironmentVariableIsSet("TAVRINO_AUDIT_VIEWS"))
            qInfo().noquote() << view;
        // TAVRINO_VIEW_DIR: a picture of every view, to look at.
        if (const QString dir = qEnvironmentVariable("TAVRINO_VIEW_DIR"); !dir.isEmpty())
            for (QWidget* w : shownWindows())
                FrameClient(w)->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, language).arg(views_, 4, 10, QLatin1Char('0')));
        for (QWidget* w : shownWindows())
            for (const Finding& f : audit(w)) {
                const QString key = nameOf(w) + '/' + f.control + '/' + f.text;
                if (seen_.contains(key))
                    continue;
                seen_.insert(key);
                const QString grabs = qEnvironmentVariable("TAVRINO_GRAB_DIR");
                if (!grabs.isEmpty())
                    w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                       .arg(grabs, language, nameOf(w))
                                       .arg(failures_.size()));
                failures_ << QStringLiteral("%1 / %2 / %3 / %4 / \"%5\" %6")
                                 .arg(nameOf(w), view, f.control, language, oneLine(f.text), f.detail);
            }
    }

    // Clicks the first, a middle and the last row of every visible list of the shown windows
    // (a row click opens a view in most windows) and audits what shows then.
    void clickRows(const QString& view, const QString& language)
    {
        QList<QPointer<QListWidget>> lists;
        for (QWidget* w : shownWindows())
            for (QListWidget* l : w->findChildren<QListWidget*>())
                if (shown(l) && l->isEnabled() && l->count() > 0)
                    lists << l;
        for (const QPointer<QListWidget>& l : lists)
            for (int row : {0, int(l ? l->count() / 2 : 0), int(l ? l->count() - 1 : 0)}) {
                if (!l || !shown(l) || !l->isEnabled() || row >= l->count())
                    break;
                l->scrollToItem(l->item(row));
                const QRect r = l->visualItemRect(l->item(row));
                if (r.isEmpty())
                    continue;
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
                settle();
                record(view + QStringLiteral(" > %1 row %2").arg(nameOf(l)).arg(row + 1), language);
            }
    }

    void startWindows(int language, test::RecordingDesktop& desk)
    {
        QVERIFY(test::StartInLanguage(language));
        test::StartWindowSet();
        QVERIFY2(desk.messages.isEmpty(), qPrintable(desk.messages.join('\n')));
        failures_.clear();
        seen_.clear();
        views_ = 0;
    }

    void stopWindows()
    {
        test::EndWindowSet();
        FreeSharedData();
    }

    void report(const QString& tag)
    {
        // Each failure on a line of its own: a test message would be cut short.
        for (const QString& f : failures_)
            qInfo().noquote() << f;
        const QString all = failures_.mid(0, 20).join(QLatin1Char('\n'));
        qInfo().noquote() << QStringLiteral("%1: %2 views, %3 failures").arg(tag).arg(views_).arg(failures_.size());
        QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + all));
    }

    // A user's click on a control that shows and can be clicked now.
    static bool press(QWidget* w)
    {
        if (!w || !shown(w) || !w->isEnabled())
            return false;
        clickOn(w);
        settle();
        return true;
    }

    // A questionnaire of the itineraries window answered row by row, then its results.
    void itineraryResults(bool screening, const QString& tag, test::RecordingDesktop& desk)
    {
        auto* w = qobject_cast<TForm2*>(WindowOf(WindowId::Form2));
        QVERIFY(w);
        test::HideEveryWindow();
        w->show();
        settle();
        QVERIFY(test::AnswerItineraries(w, screening));
        settle();
        const QString view = QStringLiteral("Form2 > %1 answered").arg(screening ? "screening" : "questionnaire");
        record(view, tag);
        QVERIFY(press(test::control(w, "BotResCues")));
        for (int tick = 0; tick < 9; ++tick)  // the help bubble written out whole
            w->TimerAyudaTimer();
        record(view + QStringLiteral(" > results"), tag);
        if (screening) {
            QVERIFY(press(test::control(w, "AcabarCues")));
            return;
        }
        // Saved: the bubble says so.
        desk.dialogAnswers.enqueue(test::TypedName(QStringLiteral("Ana")));
        desk.saveAs(settingsDir_.filePath(QStringLiteral("results.txt")));
        QVERIFY(press(test::control(w, "grabar")));
        for (int tick = 0; tick < 9; ++tick)
            w->TimerAyudaTimer();
        record(view + QStringLiteral(" > results > saved"), tag);
        StudentName.clear();
        // The advice line under the ranked itineraries, then the studies of each.
        QListWidget* results = test::control<QListWidget>(w, "ListresCues");
        for (int row = 16; row < std::min(22, results->count()); ++row) {
            results->scrollToItem(results->item(row));
            const QPoint at = results->visualItemRect(results->item(row)).center();
            test::sendMouse(results->viewport(), QEvent::MouseMove, at);
            settle();
            record(view + QStringLiteral(" > results > hover row %1").arg(row + 1), tag);
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
            settle();
            record(view + QStringLiteral(" > results > row %1").arg(row + 1), tag);
            press(test::control(w, "BotCerrar"));
        }
        QVERIFY(press(test::control(w, "AcabarCues")));
    }

    // The professions questionnaire answered to its results, each result row hovered.
    void professionResults(const QString& tag)
    {
        auto* w = qobject_cast<Tprofe*>(WindowOf(WindowId::profe));
        QVERIFY(w);
        // Captions slide in (50 ms ticks): seen where they stop.
        const auto slid = [w] {
            for (int tick = 0; tick < 300 && test::control<QTimer>(w, "TimerAyu0")->isActive(); ++tick)
                w->TimerAyu0Timer();
            for (int tick = 0; tick < 300 && test::control<QTimer>(w, "TimerAyu")->isActive(); ++tick)
                w->TimerAyuTimer();
            settle();
        };
        test::HideEveryWindow();
        w->show();
        settle();
        QVERIFY(test::AnswerProfessions(w, [&](int page) {
            slid();
            record(QStringLiteral("profe > page %1").arg(page), tag);
        }));
        QVERIFY(shown(test::control<QWidget>(w, "BotImp")));
        slid();
        record(QStringLiteral("profe > results"), tag);
        for (QListWidget* list : {test::control<QListWidget>(w, "ListResulProf"),
                                   test::control<QListWidget>(w, "ListResulAct")})
            for (int row = 0; row < list->count(); ++row) {
                list->scrollToItem(list->item(row));
                QMouseEvent move(QEvent::MouseMove, list->visualItemRect(list->item(row)).center(),
                                 list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center()),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(list->viewport(), &move);
                settle();
                record(QStringLiteral("profe > results > hover %1 row %2").arg(nameOf(list)).arg(row + 1), tag);
            }
    }

    // The counselling window's two check lists answered and its mean shown.
    void counselResults(const QString& tag)
    {
        auto* w = qobject_cast<TFormCon*>(WindowOf(WindowId::FormCon));
        QVERIFY(w);
        test::HideEveryWindow();
        w->show();
        settle();
        QVERIFY(test::AnswerCounsel(w, [&](QListWidget* list) {
            settle();
            record(QStringLiteral("FormCon > %1 results").arg(nameOf(list)), tag);
        }));
        settle();
        record(QStringLiteral("FormCon > mean"), tag);
        auto* ranking = test::control<QTableWidget>(w, "ListResul");
        for (int row = 0; row < ranking->rowCount(); ++row) {
            const QTableWidgetItem* cell = ranking->item(row, 0);
            if (!cell)
                continue;
            ranking->scrollToItem(cell);
            QTest::mouseClick(ranking->viewport(), Qt::LeftButton, {}, ranking->visualItemRect(cell).center());
            settle();
            record(QStringLiteral("FormCon > mean > row %1").arg(row + 1), tag);
        }
    }

    // The places map of a vocational window, Madrid chosen, every area of its map hovered.
    void madridHover(WindowId id, const QString& tag)
    {
        QWidget* window = WindowOf(id);
        QVERIFY(window);
        test::HideEveryWindow();
        // Opened as the main menu opens it.
        if (auto* medium = qobject_cast<TForm3*>(window)) {
            MedioFromAssistant = 0;
            medium->OpenForTitles(Opener::MainMenu);
        } else if (auto* higher = qobject_cast<TForm8*>(window)) {
            higher->OpenForTitles(Opener::MainMenu);
        } else if (auto* basic = qobject_cast<TFIniPro*>(window)) {
            basic->OpenForTitles();
        }
        window->show();
        settle();
        const QString name = QString::fromLatin1(WindowName(id));
        if (qobject_cast<TForm3*>(window))
            QVERIFY(test::Press(window, "botLug2"));
        else if (qobject_cast<TForm8*>(window))
            QVERIFY(test::Press(window, "MenuFP2"));
        else if (qobject_cast<TFIniPro*>(window))
            QVERIFY(test::Press(window, "BotLug"));
        settle();
        auto* map = window->findChild<RegionMap*>(QStringLiteral("mapa"));
        QVERIFY(map && shown(map));
        for (int region = 1; region <= kRegionCount; ++region) {
            const QPoint p = test::pointOf(map, region);
            if (p.isNull())
                continue;
            map->hoverAt(p);
            record(name + QStringLiteral(" > places > hover region %1").arg(region), tag);
        }
        QTest::mouseClick(map, Qt::LeftButton, {}, test::pointOf(map, 13));
        settle();
        record(name + QStringLiteral(" > places > Madrid"), tag);
        auto* areas = window->findChild<RegionMap*>(QStringLiteral("mapam"));
        if (!areas || !shown(areas))
            return;
        for (int area = 1; area <= 60; ++area) {
            const QPoint p = test::pointOf(areas, area);
            if (p.isNull())
                continue;
            areas->hoverAt(p);
            record(name + QStringLiteral(" > places > Madrid > hover area %1").arg(area), tag);
        }
    }

    // The captions slide in from the right (50 ms ticks) once the help has been written out:
    // seen where they stop.
    static void finishCaptionSlide(TCertifica* w)
    {
        for (int tick = 0; tick < 200 && test::control<QTimer>(w, "TimerAyu")->isActive(); ++tick)
            w->TimerAyuTimer();
        settle();
    }

    // Every certificate of every family opened.
    void certificates(const QString& tag)
    {
        auto* w = qobject_cast<TCertifica*>(WindowOf(WindowId::Certifica));
        QVERIFY(w);
        test::HideEveryWindow();
        w->show();
        settle();
        for (int tick = 0; tick < 15; ++tick)  // the help, written out whole
            w->TimerAyudaTimer();
        finishCaptionSlide(w);
        record(QStringLiteral("Certifica > help"), tag);
        auto* groupList = test::control<QListWidget>(w, "ListSelFp");
        auto* families = test::control<QListWidget>(w, "ListTitFP");
        auto* certificates = test::control<QListWidget>(w, "ListFPExpli");
        for (int group = 1; group <= groupList->count(); ++group) {
            if (!shown(groupList))
                QVERIFY(test::Press(w, "BotRetrocederFP"));
            settle();
            QVERIFY(shown(groupList));
            QVERIFY(test::PressRow(groupList, group - 1));
            finishCaptionSlide(w);
            for (int family = 1; family <= families->count(); ++family) {
                // The mouse over the family shows its certificates; a click holds them.
                const QRect r = families->visualItemRect(families->item(family - 1));
                test::sendMouse(families->viewport(), QEvent::MouseMove, r.center());
                QVERIFY(test::PressRow(families, family - 1));
                finishCaptionSlide(w);
                for (int k = 1; k <= certificates->count(); ++k) {
                    QVERIFY(test::PressRow(certificates, k - 1));
                    settle();
                    record(QStringLiteral("Certifica > group %1 > family %2 > certificate %3").arg(group).arg(family).arg(k), tag);
                }
                // A chosen certificate frees the family list; without one, a second click does.
                if (certificates->count() == 0)
                    QVERIFY(test::PressRow(families, family - 1));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }

    void everyWindowAndView_data() { test::addLanguageRows(); }
    void everyWindowAndView()
    {
        QFETCH(int, language);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        test::RecordingDesktop desk;
        startWindows(language, desk);

        for (int id = 0; id < kWindowCount; ++id) {
            QWidget* window = WindowOf(WindowId(id));
            if (!window || WindowId(id) == WindowId::Form4)
                continue;
            const QString name = QString::fromLatin1(WindowName(WindowId(id)));
            test::HideEveryWindow();
            window->show();
            settle();
            record(name + QStringLiteral(" open"), tag);
            const QList<QPointer<QWidget>> first = clickables(window);
            for (const QPointer<QWidget>& b : first) {
                test::HideEveryWindow();
                window->show();
                settle();
                if (!b || !shown(b) || !b->isEnabled())
                    continue;
                // Leaving the program is answered No.
                desk.askAnswers.clear();
                desk.askAnswers.enqueue(QMessageBox::No);
                clickOn(b);
                settle();
                const QString view = name + QStringLiteral(" > ") + nameOf(b);
                record(view, tag);
                clickRows(view, tag);
                // One level further: what the view just opened offers.
                if (!window->isVisible())
                    continue;
                int further = 0;
                for (const QPointer<QWidget>& c : clickables(window)) {
                    if (!c || first.contains(c) || !shown(c) || !c->isEnabled() || ++further > 12)
                        continue;
                    desk.askAnswers.clear();
                    desk.askAnswers.enqueue(QMessageBox::No);
                    clickOn(c);
                    settle();
                    const QString deeper = view + QStringLiteral(" > ") + nameOf(c);
                    record(deeper, tag);
                    clickRows(deeper, tag);
                    if (!window->isVisible())
                        break;
                }
            }
        }
        stopWindows();
        report(tag);
    }

    // The views that only answers, hovering or a chosen item bring up: questionnaire results
    // with their advice line, studies and help bubble; the hover labels of Madrid's areas; the
    // requirements of every certificate.
    void answerDependentViews_data() { test::addLanguageRows(); }
    void answerDependentViews()
    {
        QFETCH(int, language);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        test::RecordingDesktop desk;
        startWindows(language, desk);
        for (bool screening : {false, true})
            itineraryResults(screening, tag, desk);
        professionResults(tag);
        counselResults(tag);
        for (WindowId id : {WindowId::Form3, WindowId::Form8, WindowId::FIniPro})
            madridHover(id, tag);
        certificates(tag);
        stopWindows();
        report(tag);
    }
};

QTEST_MAIN(TestTextAudit)
#include "test_textaudit.moc"
