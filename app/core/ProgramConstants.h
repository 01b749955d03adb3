#pragma once
// Fixed texts and addresses of the program, the same in every language.

#include <QString>

namespace cvn::app {

// The product's own web address. A language library whose distributor
// address (resource 108) is exactly this text gets the product-address
// layout of the splash and about windows.
inline QString productWebAddress() {
    return QStringLiteral("www.corvane.com");
}

// The copyright notice of the splash and about windows.
inline QString copyrightNotice() {
    return QStringLiteral("Copyright \u00A9 2026 Corvane");
}

// The web feasibility service of the Feasibility menu.
inline QString feasibilityServiceCaption() {
    return QStringLiteral("Corvane Online Feasibility Check");
}
inline QString feasibilityServiceAddress() {
    return QStringLiteral("https://www.corvane.com/feasibility");
}

} // namespace cvn::app
