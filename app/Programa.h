#pragma once

#include <QString>
#include <memory>

class Mensagens;
class RepositorioProdutos;
class TDm;
class TF_CorvanCArgaBal;

// The program's objects, created in the start-up order: the application's title, the main window (which reads
// its settings file and not the database), the connection module and the product repository; then the first
// connection checks the product statement and reads the settings row. A failure there is shown in one error
// box and the start goes on: the window still opens, and its commands connect again.
// Everything lives until the object is destroyed, the window first.
class Programa {
 public:
  Programa(Mensagens& mensagens, const QString& caminhoExecutavel);
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  TF_CorvanCArgaBal& F_CorvanCArgaBal() { return *m_F_CorvanCArgaBal; }
  TDm& Dm() { return *m_Dm; }
  RepositorioProdutos& Repositorio() { return *m_repositorio; }

 private:
  // Declared so that the window goes before the connection it reads through.
  std::unique_ptr<TDm> m_Dm;
  std::unique_ptr<RepositorioProdutos> m_repositorio;
  std::unique_ptr<TF_CorvanCArgaBal> m_F_CorvanCArgaBal;
};

// Sets the application's title ("Corvan - Balança") and puts Qt's own texts in Brazilian Portuguese,
// the first step of the start.
void IniciarAplicacao();
