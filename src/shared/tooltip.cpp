/*
 * Turns a data text into a tool tip that Qt shows exactly as written, escaping it only when Qt
 * would otherwise take it for rich text.
 */
#include "shared/tooltip.h"

#include <QTextDocument>

namespace tavrino {

QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text;
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // pre white-space keeps runs of blanks, which the HTML tool tip would otherwise collapse.
    return QLatin1String("<p style='white-space:pre'>") + html + QLatin1String("</p>");
}

}  // namespace tavrino
