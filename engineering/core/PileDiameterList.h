#pragma once
// The eight standard energy piles ("300mm | 60mm" .. "1000mm | 130mm",
// texts 14450..14457); pile 0 stands for dimensions entered by the user.

#include <QString>

namespace cvn::modPileDiameterList {

// The pile number 1..8 whose text (in the loaded library) equals the given
// text exactly; 0 for any other text.
int GetPileDiameterIndex(const QString& text);

} // namespace cvn::modPileDiameterList
