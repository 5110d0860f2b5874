#pragma once

// Puts this process in a mount namespace of its own, once: what it mounts afterwards is seen
// by it alone and goes away with it, even when a test dies with a disk still mounted. False
// where the system does not allow it (no root); then nothing may be mounted either.
namespace vesk::testing_support {

bool enterPrivateMounts();

} // namespace vesk::testing_support
