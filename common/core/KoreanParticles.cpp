// The Korean particle that the word before it takes.
#include "common/core/KoreanParticles.h"

#include <optional>

namespace cvn {

namespace {

struct Ending {
    bool finalConsonant;
    bool finalRieul; // ㄹ, which takes 로 as a vowel does
};

// How the character ends when read aloud, where Korean reading decides it.
std::optional<Ending> endingOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0xAC00 && u <= 0xD7A3) {
        const int final = (u - 0xAC00) % 28;
        return Ending{final != 0, final == 8};
    }
    // 영 일 이 삼 사 오 육 칠 팔 구
    static const Ending digits[10] = {{true, false},  {true, true},   {false, false}, {true, false},
                                      {false, false}, {false, false}, {true, false},  {true, true},
                                      {true, true},   {false, false}};
    if (u >= u'0' && u <= u'9') return digits[u - u'0'];
    return std::nullopt;
}

bool closing(QChar c) {
    static const QString marks = QStringLiteral("\"')]}”’」』》〉");
    return marks.contains(c);
}

struct Pair {
    const char16_t* written; // both forms as the library writes them
    const char16_t* afterConsonant;
    const char16_t* afterVowel;
    bool ro; // 으로: ㄹ takes the vowel's form
};

const Pair kPairs[] = {
    {u"은(는)", u"은", u"는", false},   {u"는(은)", u"은", u"는", false}, {u"이(가)", u"이", u"가", false},
    {u"가(이)", u"이", u"가", false},   {u"을(를)", u"을", u"를", false}, {u"를(을)", u"을", u"를", false},
    {u"과(와)", u"과", u"와", false},   {u"와(과)", u"과", u"와", false}, {u"(으)로", u"으로", u"로", true},
    {u"(이)라", u"이라", u"라", false},
};

} // namespace

QString withKoreanParticles(const QString& text) {
    if (!text.contains(u'(')) return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const Pair* found = nullptr;
        QStringView written;
        if (text[i] == u'(' || (i + 1 < text.size() && text[i + 1] == u'('))
            for (const Pair& p : kPairs) {
                const QStringView w(p.written);
                if (QStringView(text).mid(i, w.size()) == w) {
                    found = &p;
                    written = w;
                    break;
                }
            }
        if (!found) {
            out += text[i++];
            continue;
        }
        // The word before, read through closing quotes and brackets.
        qsizetype k = out.size() - 1;
        while (k >= 0 && closing(out[k]))
            --k;
        const std::optional<Ending> e = k >= 0 ? endingOf(out[k]) : std::nullopt;
        if (!e) {
            out += written;
        } else {
            const bool consonant = e->finalConsonant && !(found->ro && e->finalRieul);
            out += QStringView(consonant ? found->afterConsonant : found->afterVowel);
        }
        i += written.size();
    }
    return out;
}

} // namespace cvn
