#pragma once
// What a loads window's files came to when a design's save or run asked
// about them (LoadsModule::loadsFilesToldBefore): none had changed on the
// disk, each one that had was answered (kept or taken), or the user
// cancelled, and the design's command stops.

namespace cvn {

enum class LoadsFilesTold { Unchanged, Answered, Cancelled };

} // namespace cvn
