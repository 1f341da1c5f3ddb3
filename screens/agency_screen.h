#pragma once
// The post office and the analytics agency.

// The post office: the cities' information windows, sold one at a time.
void PostOffice();

// The analytics agency: bar charts comparing the six cities, sold one at a
// time.
void AnalyticsAgency();
