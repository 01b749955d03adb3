#pragma once
// File > Piping System Builder: the builder window, at most one, wired to the
// design windows it imports from.

namespace cvn {
class CorvaneWindowManager;
}

namespace cvn::app {

void installPipingSystemBuilderOpener(CorvaneWindowManager& manager);

} // namespace cvn::app
