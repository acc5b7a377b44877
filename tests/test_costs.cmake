# The tests that take far longer than their program's others, and what each
# took in a whole run (seconds, rounded; `ctest -j 3` while the machine's other
# cores were busy): ctest starts the costliest first, so that no long test is
# left to end a run alone. Read by ctest once every program has listed its
# tests (after slow_tests.cmake); a name no program lists is passed over. A build's own run refreshes the order
# (Testing/Temporary/CTestCostData.txt); to refresh this table from it:
#   awk 'NF == 3 && $3 >= 10 && $1 !~ /^pg_cluster/ {printf "    %s %d\n", $1, $3 + 0.5}' \
#       Testing/Temporary/CTestCostData.txt | sort -k2,2nr
set(velmora_test_costs
    FittingLaptops.EveryWindowFitsEveryLaptopScreen 94
    pg.ConcurrentNumbering.EightClientsSavingAThousandEachGetEveryNumberOnce 81
    ServerOutage.ASaveOnAServerThatHangsWholeTellsTheConnectionLoss 68
    ServerOutage.AReservationWhoseCommitWasHeldUpLeavesNoNumberHeld 47
    ShippedTemplates.EveryKindFillsAndReadsBackInLibreOffice 37
    ServerOutage.ASaveOnAHangingServerEndsWithinTheWaitAndSaves 36
    CrashConsistency.KilledHostsLeaveAWholeStore 35
    StoreMaking.ACopyKilledPartWayLeavesNoStoreAndTheNextCopyMakesIt 31
    Host.TheDebianPackageHoldsTheProgramAndNamesWhatItNeedsToRun 27
    ImportOnASmallDisk.ALargeImportThatFillsTheDiskStoresNoRowOnItsOwn 26
    CrashConsistency.KilledWhileAttachingEveryNamedFileIsOnTheServerWhole 22
    StoreStartUp.AWriteThatFindsTheStoreHeldIsToldOnceAndNotRetried 21
    StartFailure.OnTheDisplayABoxSaysWhyThenTheProgramEnds 20
    StoreUpgrade.AnUpgradeThatMeetsTheStoreHeldIsToldSoAndGoesThroughAfter 20
    RecordCommands.ASaveTheDiskCannotTakeKeepsWhatWasTyped 19
    pg.ConcurrentNumbering.FourClerksSavingLongLoseAndDoubleNothing 18
    OnScreenEnd.AHostEndedBySignalOrALostDisplayGivesBackTheNumberItsWindowHeld 16
    ServerOutage.AnImportStoresEveryRowOrNoneThroughAnOutage 15
    Host.EachBuildIsVersionedByItsSchemaAndItsHistoryEverywhere 14
    ConcurrentNumbering.FourClerksSavingLongLoseAndDoubleNothing 13
    ServerOutage.TwoOutagesWhileTheWindowTakesANumberLeaveNoNumberHeld 13
    WorkbookPrint.PrintsOrShowsThePdfOrSaysWhyNot 13
    ShippedTemplates.SavedRecordsFillWithTheirOwnNumberAndNames 13
    Placing.EveryFailedTransferShowsItsBoxOverTheWindow 12
    StoreStartUp.AnOpeningThatFindsTheStoreHeldWritesNoMoreAndReadsOn 11
    pg.StoreStartUp.AWriteThatFindsTheStoreHeldIsToldOnceAndNotRetried 10
    pg.ConcurrentNumbering.EightClerksSavingAtOnceTakeConsecutiveNumbers 10
)
list(LENGTH velmora_test_costs count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET velmora_test_costs ${i} test)
    list(GET velmora_test_costs ${j} cost)
    set_tests_properties(${test} PROPERTIES COST ${cost})
endforeach()
