#pragma once

// Peak resident memory of this process so far (VmHWM of /proc/self/status), in kB; 0 when unknown.
long peakResidentKb();
