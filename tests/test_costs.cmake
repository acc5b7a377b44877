# The tests that take far longer than their program's others, and what each
# took in a whole run (seconds, rounded; a run at load): ctest starts the
# costliest first, so that no long test is left to end a run alone. Read by
# ctest once every program has listed its tests (after slow_tests.cmake); a
# name no program lists is passed over. A build's own run refreshes the order
# (Testing/Temporary/CTestCostData.txt); to refresh this table from it:
#   awk 'NF == 3 && $3 >= 20 && $1 !~ /^pg_cluster/ {printf "    %s %d\n", $1, $3 + 0.5}' \
#       Testing/Temporary/CTestCostData.txt | sort -k2,2nr
set(velmora_test_costs
    FittingLaptops.EveryWindowFitsEveryLaptopScreen 225
    ShippedTemplates.EveryKindFillsAndReadsBackInLibreOffice 191
    pg.ConcurrentNumbering.EightClientsSavingAThousandEachGetEveryNumberOnce 171
    ServerOutage.ASaveOnAServerThatHangsWholeTellsTheConnectionLoss 138
    StoreMaking.ACopyKilledPartWayLeavesNoStoreAndTheNextCopyMakesIt 127
    ServerOutage.TwoOutagesWhileTheWindowTakesANumberLeaveNoNumberHeld 121
    RecordCommands.ASaveTheDiskCannotTakeKeepsWhatWasTyped 120
    PassingFields.ANewRecordOfEveryKindHoldsOnlyWhatTheClerkEntered 106
    ServerOutage.AnImportStoresEveryRowOrNoneThroughAnOutage 101
    Host.TheDebianPackageHoldsTheProgramAndNamesWhatItNeedsToRun 97
    RecordCommands.TheFirstFailedCheckShowsItsBoxAndWritesNothing 96
    ImportOnASmallDisk.ALargeImportThatFillsTheDiskStoresNoRowOnItsOwn 94
    PassingFields.ARecordOfEveryKindTabbedThroughInEditKeepsItsRow 88
    ServerOutage.AFailoverToThePromotedStandbyLosesNothing 82
    ServerOutage.ARecordBegunWithoutTheServerSavesUnderANumberOnceItIsBack 79
    ServerOutage.ASaveOnAHangingServerEndsWithinTheWaitAndSaves 79
    ServerOutage.ASaveTheOutageBrokeSavesOnceTheServerIsBack 67
    OnScreenEnd.AHostEndedBySignalOrALostDisplayGivesBackTheNumberItsWindowHeld 66
    RecordKinds.TheFirstFailedCheckShowsItsMessageAndWritesNothing 64
    ServerOutage.TheRegisterListKeepsItsRegistersThroughAnOutage 64
    ShippedTemplates.SavedRecordsFillWithTheirOwnNumberAndNames 55
    WorkbookPrint.PrintsOrShowsThePdfOrSaysWhyNot 55
    ServerOutage.AReservationWhoseCommitWasHeldUpLeavesNoNumberHeld 53
    ServerOutage.ASignalEndsTheHostWhileASaveWaitsOnAHangingServer 53
    CrashConsistency.KilledWhileAttachingEveryNamedFileIsOnTheServerWhole 51
    Host.AReleaseTheOutageRefusedIsMadeWhenTheWindowCloses 49
    pg.ConcurrentNumbering.FourClerksSavingLongLoseAndDoubleNothing 49
    Host.AnOutageIsOneMessageAndTheTypedRecordSavesOnceTheServerIsBack 48
    ListingRows.EveryKindWritesItsColumns 45
    WorkbookLimits.SheetsBeyondTheRowsAndCellsAWorkbookCanHoldAreRefused 44
    ShippedTemplates.TheGroupAndUnpaidVacationOrdersFill 42
    RecordKinds.ARecordIsSavedIntoItsEntryAndShownBackFromTheListing 40
    WorkbookRows.RowHeightsAndClearedColumnReadBackInLibreOffice 40
    WorkbookTest.WrittenWorkbookReadsBackInLibreOffice 38
    ServerOutage.AStartThatLosesTheServerGoesOnOnceItIsBack 35
    pg.ListingOrderOnStore.EveryColumnInBothDirectionsIsAPlainSortOfTheSameRows 35
    ListingOrderOnStore.EveryColumnInBothDirectionsIsAPlainSortOfTheSameRows 34
    Host.EveryOptionOfTheReadmeIsKnownAndDoesWhatItSays 33
    StartFailure.OnTheDisplayABoxSaysWhyThenTheProgramEnds 33
    CrashConsistency.KilledHostsLeaveAWholeStore 32
    ConcurrentNumbering.FourClerksSavingLongLoseAndDoubleNothing 29
    PassingFields.ImportedResponsiblePeopleStayOnTheLetterThroughAnEdit 29
    WorkbookLimits.ASheetUpToTheLimitsOpens 29
    StoreUpgrade.AnUpgradeThatMeetsTheStoreHeldIsToldSoAndGoesThroughAfter 28
    SettingsStore.ALargeFileIsReadOnceAndAgainWhenItChanges 27
    RegisterPrint.YesPrintsAtOnce 24
    pg.ConcurrentNumbering.EightClerksSavingAtOnceTakeConsecutiveNumbers 24
    RecordCommands.ANewRecordIsWrittenIntoItsReservationAndTheNextNumberIsReserved 23
    RegisterPrint.KeptOpenWorkbookHoldsTheListAsShown 23
    RegisterPrint.TheShippedTemplatePrintsAndReadsBack 23
    RecordKinds.IncapacityPeopleTypedOrChosenAreJudgedAlike 22
    StoreStartUp.AWriteThatFindsTheStoreHeldIsToldOnceAndNotRetried 21
    WorkbookFormat.BoldAndAlignmentReadBackInLibreOffice 21
    SortedPages.ThePeopleOfARecordOutliveAPageTurn 20
)
list(LENGTH velmora_test_costs count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET velmora_test_costs ${i} test)
    list(GET velmora_test_costs ${j} cost)
    set_tests_properties(${test} PROPERTIES COST ${cost})
endforeach()
