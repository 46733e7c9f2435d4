// The set-up that every program of this project shares.
#pragma once

namespace forms
{
// The look of every window: the Fusion style and the windows' default font
// for menus and message boxes. Call once the application object exists.
void SetUpApplication();
} // namespace forms
