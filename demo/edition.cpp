// The demo edition's start: the edition every layer reads, and the recorded
// play of DEMO.REC before the visitor's own input.
#include "demo/demo_rec.h"
#include "screens/edition.h"
#include "toolkit/emul.h"

void StartEdition() {
    SetEdition(Edition::Demo);
    SetEmulStart(StartDemoPlayback);
}
