// SIGINT, SIGTERM and SIGHUP (the terminal closed) all end the game with status 0.
// While the game starts they end it at once, wherever the start is waiting (on a
// display that does not answer, say); once it runs, each is a request to close, read
// through a descriptor the event wait watches.
#pragma once

namespace rt::x11 {

// Takes the three signals from now on. SDL is then told to leave them alone.
void catchStopSignals();
// From now on a stop signal asks the running game to close instead of ending it.
void stopSignalsAskToClose();
// Readable once a stop signal has come since the last takeStopSignal().
int stopSignalDescriptor();
// Whether a stop signal has come since the last call.
bool takeStopSignal();

}  // namespace rt::x11
