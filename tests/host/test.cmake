velmora_tests_on_server(test_host "ConcurrentNumbering.*")
