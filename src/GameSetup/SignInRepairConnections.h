#pragma once

// Sets the sign-in repair's steps that belong to the owners of the data (letter powers, the friends' reward
// road, sticker collections, events) to the owners' own repairs. Called once by ConnectServices.
void ConnectSignInRepairs();
