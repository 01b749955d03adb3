// The particle after a word put into a Korean message is the one the word
// takes; the particles are those a Korean grammar gives for the word's last
// syllable (받침 or none; ㄹ before 로).
#include "common/core/KoreanParticles.h"

#include <gtest/gtest.h>

using namespace cvn;

TEST(KoreanParticles, TheWordBeforeChoosesTheForm) {
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"주당 일수은(는) 0에서 7 사이여야 합니다.", "주당 일수는 0에서 7 사이여야 합니다."}, // 수: no final
        {"토양 열전도율은(는) 0.1 이상이어야 합니다.", "토양 열전도율은 0.1 이상이어야 합니다."}, // 율: ㄹ
        {"유량을(를) 입력하십시오.", "유량을 입력하십시오."},                                     // 량: ㅇ
        {"파이프를(을) 확인하십시오.", "파이프를 확인하십시오."},                                 // 프: none
        {"배관이(가) 없습니다.", "배관이 없습니다."},
        {"모듈이(가) 없습니다.", "모듈이 없습니다."},
        {"펌프이(가) 없습니다.", "펌프가 없습니다."},
        {"물과(와) 부동액", "물과 부동액"},
        {"부동액와(과) 물", "부동액과 물"},
        {"미터(으)로 표시", "미터로 표시"}, // 터: none
        {"파일(으)로 저장", "파일로 저장"}, // 일: ㄹ takes 로
        {"단위(으)로", "단위로"},
        {"섭씨온도(으)로", "섭씨온도로"},
        {"열량(으)로", "열량으로"}, // 량: ㅇ
        // Through a closing quote or bracket.
        {"\"가나\"은(는) 숫자가 아닙니다.", "\"가나\"는 숫자가 아닙니다."},
        {"\"12\"은(는) 숫자가 아닙니다.", "\"12\"는 숫자가 아닙니다."}, // 이: none
        {"\"13\"은(는) 숫자가 아닙니다.", "\"13\"은 숫자가 아닙니다."}, // 삼: ㅁ
        {"7(으)로", "7로"},                                             // 칠: ㄹ
        {"6(으)로", "6으로"},                                           // 육: ㄱ
        // A Latin word or a unit: both forms stay, as written.
        {"\"abc\"은(는) 숫자가 아닙니다.", "\"abc\"은(는) 숫자가 아닙니다."},
        {"100 °C은(는)", "100 °C은(는)"},
        // Brackets that are no particle, and text without any.
        {"그라우트(그라우트)", "그라우트(그라우트)"},
        {"기간(년)", "기간(년)"},
        {"Loop flow rate must be between 3.8 and 189.2 (L/min)/3.5 kW.",
         "Loop flow rate must be between 3.8 and 189.2 (L/min)/3.5 kW."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withKoreanParticles(QString::fromUtf8(c.text)).toStdString(), c.want) << c.text;
}
