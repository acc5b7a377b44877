velmora_tests_on_server(test_plan "GroupChoice.*:PlanYearsOnStore.*")
