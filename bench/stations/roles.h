#pragma once

#include "plan.h"

// The processes of one run besides the coordinator. Each returns the process's exit status and leaves its
// figures in the plan's folder, one "<kind> <value>" line each.

// A workstation: loads the module as a host does, opens the label query screen and scans random existing
// boxes through it in a loop, first while the writers write ("load"), then after they stopped ("idle").
int runStation(const Plan& plan, int index);

// A production line: inserts new boxes with their production operation, each committed on its own, at
// the plan's rate ("write" times, "committed" box numbers, "failure" texts).
int runWriter(const Plan& plan, int index);

// The accounting office: runs the accounting inconsistency routine now and then while the lines write.
int runAccounting(const Plan& plan);

// The box numbers writers make: "99", the writer's two digits and a running number.
QString writerBoxNumber(int writer, int sequence);
