#pragma once

// Has the process's end stop the wind this program commanded and did not stop, when the process
// ends by exit() past the orderly way out: the window system's library calls it when the
// display's connection breaks (the X server died), so neither the event loop nor main return.
// Call once, after the port and the main window are made and before the event loop runs: the
// handler runs before the exit handlers registered earlier and before the globals go, while
// theApp's view and the open port are still there. A program that ended the orderly way has
// dropped them (ExitInstance) and the handler does nothing.
void StopWindAtProcessExit();
