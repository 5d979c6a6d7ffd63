// SPDX-License-Identifier: MIT
// The pseudo translation of the tests.
#include "pseudo_translator.h"

namespace {

// Pairs each character of kPlain with the one at the same index in kAccented, so the two strings
// must keep equal lengths; any other character, '&' and digits included, comes back unchanged.
QChar Accented(QChar letter) {
    static const QString kPlain = QStringLiteral("aeiouncyAEIOUNCY");
    static const QString kAccented = QStringLiteral("áéíöüñçýÁÉÍÖÜÑÇÝ");
    const qsizetype at = kPlain.indexOf(letter);
    return at < 0 ? letter : kAccented.at(at);
}

} // namespace

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
    return Pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::Pseudo(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace()) {
        ++begin;
    }
    while (end > begin && text.at(end - 1).isSpace()) {
        --end;
    }
    // An empty or all-space text is returned as it is, with nothing added.
    if (begin == end) {
        return text;
    }
    QString result = text.left(begin);
    // The third more is made of the text's own letters, as wide as a real language's words.
    QString padding;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%')) {
            // %1, %L1 and %n go through whole.
            qsizetype j = i + 1;
            if (j < end && text.at(j) == QLatin1Char('L')) {
                ++j;
            }
            while (j < end && (text.at(j).isDigit() || text.at(j) == QLatin1Char('n'))) {
                ++j;
            }
            result += text.mid(i, j - i);
            i = j - 1;
            continue;
        }
        result += Accented(c);
        if (c.isLetter()) {
            padding += Accented(c);
        }
    }
    // The length added is the trimmed length divided by three, rounded up: "Open" gives (4 + 2) /
    // 3 = 2, and with the padding "Öpéñ" the result is "Öpéñ" followed by "Öp".
    const qsizetype more = (end - begin + 2) / 3;
    // A text with no letters is padded with tildes instead: "%1" gives (2 + 2) / 3 = 1, so "%1~".
    result += padding.isEmpty() ? QString(more, QLatin1Char('~'))
                                : padding.repeated(more / padding.size() + 1).left(more);
    result += text.mid(end);
    return result;
}
