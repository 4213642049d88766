#pragma once

// Does what main() does once the application object exists and the folder
// is chosen: creates and shows the main menu. Uses the current folder as it
// finds it and does not enter the event loop.
void startProgram();
