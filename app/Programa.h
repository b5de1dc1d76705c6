#pragma once

#include <QString>
#include <memory>

class Mensagens;
class TDm;
class TDm_CorvanCargaBal;
class TF_CorvanCArgaBal;

// The program's objects, created in the start-up order: the application's title, the main window (which reads
// its settings file and touches no dataset), the connection module, then the product module, whose creation
// opens the datasets and so makes the first connection. A failure there is shown in one error box
// and the start goes on: the window still opens, with the chains that failed left closed.
// Everything lives until the object is destroyed, the window first.
class Programa {
 public:
  Programa(Mensagens& mensagens, const QString& caminhoExecutavel);
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  TF_CorvanCArgaBal& F_CorvanCArgaBal() { return *m_F_CorvanCArgaBal; }
  TDm& Dm() { return *m_Dm; }
  TDm_CorvanCargaBal& Dm_CorvanCargaBal() { return *m_Dm_CorvanCargaBal; }

 private:
  // Declared so that the window goes before the modules whose datasets it shows.
  std::unique_ptr<TDm> m_Dm;
  std::unique_ptr<TDm_CorvanCargaBal> m_Dm_CorvanCargaBal;
  std::unique_ptr<TF_CorvanCArgaBal> m_F_CorvanCArgaBal;
};

// Sets the application's title ("Corvan - Balança") and puts Qt's own texts in Brazilian Portuguese,
// the first step of the start.
void IniciarAplicacao();
