#include "shell/text/uppercase.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(Uppercase, GermanLettersAccentsAndTheRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "kein Text übergeben"},
        {"ß", "SS"},
        {"Straße", "STRASSE"},
        {"äöü Äpfel", "ÄÖÜ ÄPFEL"},
        {"Gemüse & Obst: 12,5 kg!", "GEMÜSE & OBST: 12,5 KG!"},
        {"Café crème à la carte, pâté", "CAFÉ CRÈME À LA CARTE, PÂTÉ"},
        // Accents outside the list stay small while the letters around them change.
        {"crôute, noël, maïs, façon, ùe", "CRôUTE, NOëL, MAïS, FAçON, ùE"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(transformStringToUppercase(in), out) << in;
    }
}

} // namespace
} // namespace olv
