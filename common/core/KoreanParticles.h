#pragma once
// Korean particles after a word a message puts in: the language library
// writes both forms where the word before is not known until the message is
// made ("%1은(는)", "%1을(를)", "%1(으)로"); once it is, the one that word
// takes stands alone ("주당 일수는", not "주당 일수은(는)"). The form follows
// the last syllable of the word (a final consonant or none; ㄹ before 로),
// read through closing quotes and brackets; a number is read as Korean reads
// its last digit. Where the word ends otherwise (a Latin letter, a unit),
// both forms stay, as written. Text with no such form is left as it is.

#include <QString>

namespace cvn {

QString withKoreanParticles(const QString& text);

} // namespace cvn
