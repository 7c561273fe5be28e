// Ends of a run that are not the player's: another program destroyed the window,
// the display went away, or a signal (SIGTERM, SIGINT, SIGHUP) asked the process
// to stop. The cause is recorded where it is noticed (an X handler, a signal
// handler, another thread) and the next look at the message queue turns it into
// the window message the program already ends on, so every such end runs the
// same orderly clean-up as closing the window. The exit status then says that
// the end was not the player's choice.
#pragma once

#include <cstdint>

namespace host {

enum class End_Cause { none, window_destroyed, display_lost, signal };

// Records that the run is to end. The first cause gives the message and the
// exit status; every cause is kept, so that a display lost after a signal
// still stops every use of the window. Safe in a signal handler.
void end_from_outside(End_Cause cause, int signal_number = 0);
End_Cause end_cause();

// The exit status of the run: 0 when nothing outside ended it, 1 when the window
// or the display was lost, 128 + the signal's number after a signal.
int end_status();

// Program thread: the window message of a recorded end, once (a destroy for a
// lost window or display, a close for a signal), else 0. Logs why the run ends.
uint32_t take_end_message();

// False once the window was destroyed from outside or the display was lost,
// whatever cause came first: from then on nothing calls SDL's video or X.
bool window_usable();

// Puts our own handlers in place of SDL's: SIGTERM, SIGINT and SIGHUP end the
// run through the message queue; a second one ends the process at once.
void install_signal_handlers();

// Around a system message box, which runs in a child process of its own: a
// signal that arrives while it is open ends that process, so the box closes and
// the run can end instead of waiting for someone to press OK.
void message_box_watch_begin();
void message_box_watch_end();

// Tests: forgets a recorded end, so the next run in the same process starts afresh.
void end_reset();

}  // namespace host
