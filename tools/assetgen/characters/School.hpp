#pragma once

#include "characters/Rig.hpp"

namespace assetgen::cast {

// Senpai: a swept golden quiff and a navy school blazer.
Look senpaiLook();
// The same with red eyes, for his angry turn.
Look senpaiAngryLook();
// The spirit: a violet ghost with long dark hair and hollow eyes, trailing off into a wisp.
Look spiritLook();

// Moods laid over any pose.
Pose angry(Pose pose);
Pose haunting(Pose pose);

} // namespace assetgen::cast
